// The page in headless Chromium, played as a person on a phone would: load it, reach the
// title, tap start, open the first station and play its round, dragging a passenger into
// the car with the finger, leave the page for the background (the game saves), reload, and
// find the same save read back. Every wait is on a condition
// the page reports (Module.tsumekomiScene, a node found by its path), never a fixed sleep.
//
// usage: node page-test.cjs URL SHOT_DIR
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const [url, shotDir] = process.argv.slice(2);
const LOAD_MS = 90000;
const STEP_MS = 15000;
const PHONE = { width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

function check(ok, what) {
  if (!ok) throw new Error(what);
  console.log(`ok: ${what}`);
}

async function sceneIs(page, name, timeout = LOAD_MS) {
  await page.waitForFunction((n) => window.Module && Module.tsumekomiScene === n, { timeout }, name);
}

// The node at that path in design points ({box: [left, bottom, right, top], size: [w, h]}), or null.
async function node(page, nodePath) {
  const answer = await page.evaluate((p) => Module.ccall("tsumekomi_node", "string", ["string"], [p]), nodePath);
  return answer ? JSON.parse(answer) : null;
}

// A design point on the canvas, in CSS pixels.
async function onPage(page, x, y) {
  const answer = await page.evaluate(
    (px, py) => Module.ccall("tsumekomi_page_point", "string", ["number", "number"], [px, py]),
    x,
    y,
  );
  const [left, top] = answer.split(" ").map(Number);
  return { x: left, y: top };
}

const centre = (box) => [(box[0] + box[2]) / 2, (box[1] + box[3]) / 2];

async function nextFrames(page, count) {
  await page.evaluate(
    (n) => new Promise((done) => {
      const tick = (left) => (left === 0 ? done() : requestAnimationFrame(() => tick(left - 1)));
      tick(n);
    }),
    count,
  );
}

// A finger pressed at `from`, moved to `to` over a few frames and lifted.
async function drag(page, from, to) {
  await page.touchscreen.touchStart(from.x, from.y);
  await nextFrames(page, 3);
  for (let i = 1; i <= 8; ++i) {
    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / 8, from.y + ((to.y - from.y) * i) / 8);
    await nextFrames(page, 1);
  }
  await page.touchscreen.touchEnd();
  await nextFrames(page, 3);
}

// The saved folder as the page sees it: file name to contents.
async function savedFiles(page) {
  return page.evaluate(() => {
    const files = {};
    for (const name of FS.readdir("/data")) {
      if (name === "." || name === "..") continue;
      const stat = FS.stat("/data/" + name);
      if (FS.isFile(stat.mode)) files[name] = Array.from(FS.readFile("/data/" + name)).join(",");
    }
    return files;
  });
}

async function shoot(page, name) {
  await nextFrames(page, 2);
  await page.screenshot({ path: path.join(shotDir, name) });
}

// The waiting passenger lifted by one of its own cells and let go where its lower left
// corner meets the car's first cell (a lifted passenger is centred on the finger at full
// size): the rest of it lies over the car's other cells, which grow right and up from there.
async function placeWaitingPassenger(page) {
  const waiting = await node(page, "GameScene/MoveBlock");
  const ownCell = await node(page, "GameScene/MoveBlock/#0");
  const carCell = await node(page, "GameScene/#36/#41");
  if (!waiting || !ownCell || !carCell) return nextFrames(page, 10);
  const from = await onPage(page, ...centre(ownCell.box));
  const to = await onPage(page, carCell.box[0] + waiting.size[0] / 2, carCell.box[1] + waiting.size[1] / 2);
  await drag(page, from, to);
}

// The first shown node of that name anywhere in the scene, as node() answers, or null.
async function named(page, name) {
  const answer = await page.evaluate((n) => Module.ccall("tsumekomi_find", "string", ["string"], [n]), name);
  return answer ? JSON.parse(answer) : null;
}

async function tapNode(page, target) {
  const at = await onPage(page, ...centre(target.box));
  await page.touchscreen.touchStart(at.x, at.y);
  await nextFrames(page, 2);
  await page.touchscreen.touchEnd();
  await nextFrames(page, 10);
}

const sceneNow = (page) => page.evaluate(() => Module.tsumekomiScene);

// Taps on the way until `done`: a guidance window's OK whenever one shows, else the first
// of `names` on screen (a window may still be growing when its button first shows, so a
// tap that led nowhere is tried again).
async function follow(page, names, done) {
  const deadline = Date.now() + STEP_MS;
  while (Date.now() < deadline) {
    if (await done()) return;
    let target = await named(page, "ScriptOk");
    for (const name of names) target = target || (await named(page, name));
    if (target) await tapNode(page, target);
    else await nextFrames(page, 10);
  }
  throw new Error(`tapping ${names.join(", ")} led nowhere`);
}

// From the title to the first training round: start, then on the training line's map its
// greeting, the first station and its window's play button.
async function reachTheFirstRound(page) {
  await sceneIs(page, "TitleScene");
  await follow(page, ["StartBtn"], async () => (await sceneNow(page)) !== "TitleScene");
  await sceneIs(page, "StageSelectScene");
  await shoot(page, "training-line-540x960.png");
  await follow(page, ["PlayBtn", "StationBtn"], async () => (await sceneNow(page)) !== "StageSelectScene");
  check(true, "title, start, the training line's first station and its play button lead on");
}

// The training round: its script windows read and closed with OK, then the finger places
// the waiting passenger where the lesson asks, the car's first cell.
async function playTheRound(page) {
  await sceneIs(page, "GameScene");
  const deadline = Date.now() + STEP_MS;
  while (!(await node(page, "GameScene/MOVED_BLOCK")) && Date.now() < deadline) {
    const ok = await named(page, "ScriptOk");
    if (ok) await tapNode(page, ok);
    else if (await node(page, "GameScene/#63")) await nextFrames(page, 10);  // the start sign
    else await placeWaitingPassenger(page);
  }
  check(await node(page, "GameScene/MOVED_BLOCK"), "a passenger dragged by the finger rides in the car");
  await shoot(page, "round-540x960.png");
}

// The page hidden, as when the phone shows another app: the game saves and the folder is
// written back to IndexedDB.
async function sendToBackground(page) {
  const flushes = await page.evaluate(() => Module.tsumekomiFlushes);
  await page.evaluate(() => {
    Object.defineProperty(document, "hidden", { value: true, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await page.waitForFunction((n) => Module.tsumekomiFlushes > n && !Module.tsumekomiFlushing, { timeout: STEP_MS }, flushes);
}

async function main() {
  fs.mkdirSync(shotDir, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "tsumekomi-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio",
           "--autoplay-policy=no-user-gesture-required"],
  });
  try {
    const page = await browser.newPage();
    page.on("console", (message) => console.log(`page: ${message.text()}`));
    page.on("pageerror", (error) => console.log(`page error: ${error.message}`));
    await page.setViewport(PHONE);
    await page.goto(url);

    await reachTheFirstRound(page);
    await playTheRound(page);
    await sendToBackground(page);
    const saved = await savedFiles(page);
    check(Object.keys(saved).length > 0, `the game saved ${Object.keys(saved).sort().join(", ")}`);

    await page.reload();
    await sceneIs(page, "TitleScene");
    const readBack = await savedFiles(page);
    for (const name of Object.keys(saved)) {
      check(readBack[name] === saved[name], `after a reload ${name} holds what was saved`);
    }

    // A taller phone: the canvas follows the new size.
    await page.setViewport({ ...PHONE, height: 1170 });
    await shoot(page, "title-540x1170.png");
    console.log("page test: every check held");
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(`failed: ${error.message}`);
  process.exit(1);
});
