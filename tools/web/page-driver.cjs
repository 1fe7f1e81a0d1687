// Drives the page in headless Chromium as a person on a phone would, for the browser test
// and the browser benchmark: the page's server, the browser, the game's nodes found through
// the page's probe, taps and drags of one finger, the way from the title into the first
// training round and through it. Every wait is on a condition the page reports
// (Module.tsumekomiScene, a node found by its path or name), never a fixed sleep.
"use strict";
const childProcess = require("child_process");
const path = require("path");
const puppeteer = require("puppeteer-core");

const SERVE = path.join(__dirname, "serve");
const LOAD_MS = 90000;
const STEP_MS = 15000;
// A 45 s round with its script windows and its result.
const ROUND_MS = 120000;
const COINS = "StageSelectScene/#28/#30/#31";
// A finger holds a lifted passenger this many design points above itself, its lowest edge there.
const FINGER_LIFT = 110;

// Headless Chromium on a profile folder of its own, software-drawn, silent but with its
// sound running.
function openBrowser(profile) {
  return puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio",
           "--autoplay-policy=no-user-gesture-required"],
  });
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

// The waiting passenger lifted by one of its own cells and let go where its lower left
// corner meets the car's first cell (a lifted passenger stands centred above the finger at
// full size): the rest of it lies over the car's other cells, which grow right and up from there.
async function placeWaitingPassenger(page) {
  const waiting = await node(page, "GameScene/MoveBlock");
  const ownCell = await node(page, "GameScene/MoveBlock/#0");
  const carCell = await node(page, "GameScene/#36/#41");
  if (!waiting || !ownCell || !carCell) return nextFrames(page, 10);
  const from = await onPage(page, ...centre(ownCell.box));
  const to = await onPage(page, carCell.box[0] + waiting.size[0] / 2, carCell.box[1] - FINGER_LIFT);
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

// Frames pass until `done`, touching nothing.
async function until(page, done, what) {
  const deadline = Date.now() + STEP_MS;
  while (!(await done())) {
    if (Date.now() > deadline) throw new Error(`no ${what}`);
    await nextFrames(page, 10);
  }
}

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

async function coinsShown(page) {
  const label = await node(page, COINS);
  return label ? label.text : null;
}

// From the title to the training line.
async function reachTheTrainingLine(page) {
  await follow(page, ["StartBtn"], async () => (await sceneNow(page)) !== "TitleScene");
  await sceneIs(page, "StageSelectScene");
  await until(page, async () => (await coinsShown(page)) !== null, "coin count on the training line");
}

// The waiting passenger dragged onto the railway police's box (a lifted passenger stands
// above the finger, and the box takes it when its centre lies inside).
async function throwWaitingPassenger(page) {
  const ownCell = await node(page, "GameScene/MoveBlock/#0");
  const trash = await node(page, "GameScene/#45");
  if (!ownCell || !trash) return nextFrames(page, 10);
  const waiting = await node(page, "GameScene/MoveBlock");
  const [x, y] = centre(trash.box);
  const below = FINGER_LIFT + (waiting ? waiting.size[1] / 2 : 0);
  await drag(page, await onPage(page, ...centre(ownCell.box)), await onPage(page, x, y - below));
}

// The first training round to its end, as its script asks: each script window closed with
// OK; while the lesson's arrow shows, the waiting passenger placed on the car's first cell,
// then (a passenger in the car) one handed to the police; free play until the time is up
// (`onFreePlay` runs once as it starts); the result's OK once the lesson's arrow points at
// it. Tells whether a dragged passenger rode in the car and free play came.
async function playTheRound(page, onFreePlay) {
  await sceneIs(page, "GameScene");
  const deadline = Date.now() + ROUND_MS;
  let placed = false;
  let thrown = false;
  let freePlay = false;
  while ((await sceneNow(page)) === "GameScene") {
    if (Date.now() > deadline) throw new Error("the training round did not end");
    const ok = await named(page, "ScriptOk");
    const lesson = await node(page, "GameScene/#51");
    const inCar = await node(page, "GameScene/MOVED_BLOCK");
    const resultOk = (await node(page, "GameScene/#68/Arrow")) && (await node(page, "GameScene/#68/Buttons/OkBtn"));
    placed = placed || Boolean(inCar);
    if (ok) await tapNode(page, ok);
    else if (resultOk) await tapNode(page, resultOk);
    else if (await node(page, "GameScene/#63")) await nextFrames(page, 10);  // the start sign
    else if (lesson && !inCar) await placeWaitingPassenger(page);
    else if (lesson) {
      await throwWaitingPassenger(page);
      thrown = true;
    } else if (thrown && !freePlay) {
      freePlay = true;
      await onFreePlay(page);
    } else await nextFrames(page, 30);
  }
  return { placed, freePlay };
}

// The page's server on that folder (port 0: a free one) until stop() is awaited.
function serveFolder(folder, port) {
  const server = childProcess.spawn(SERVE, [folder, "--port", String(port)], { stdio: ["ignore", "pipe", "inherit"] });
  const exited = new Promise((done) => server.once("exit", done));
  return new Promise((ready, failed) => {
    let out = "";
    server.stdout.on("data", (chunk) => {
      out += chunk;
      const found = /serving (\S+)/.exec(out);
      if (found) {
        ready({
          url: found[1],
          port: Number(new URL(found[1]).port),
          stop: () => {
            server.kill();
            return exited;
          },
        });
      }
    });
    server.once("exit", () => failed(new Error(`the server on ${folder} stopped`)));
  });
}

// A launch: a new tab on the page, up to the title.
async function launch(browser, url, view) {
  const page = await browser.newPage();
  page.on("console", (message) => console.log(`page: ${message.text()}`));
  page.on("pageerror", (error) => console.log(`page error: ${error.message}`));
  await page.setViewport(view);
  await page.goto(url);
  await sceneIs(page, "TitleScene");
  return page;
}

module.exports = {
  LOAD_MS, STEP_MS, COINS, openBrowser, serveFolder, launch, sceneIs, sceneNow, node, named, onPage, centre,
  nextFrames, drag, tapNode, until, follow, coinsShown, reachTheTrainingLine, playTheRound,
};
