// The page in headless Chromium, played as a person on a phone would: load it, reach the
// title, tap start, watch a movie for coins, open the first station and play its round to
// the end with the finger (a passenger placed, one handed to the police, free play until
// the time is up), leave the page for the background (the game saves), reload, and find
// the coins and the trained station again on the training line. Then the page as a phone
// keeps it: the browser would install it, a tap wakes its sound, with the server stopped a
// reload still opens and plays it, and a new build served after it runs from the next
// launch with the saves as they were. Every wait is on a condition the page reports
// (Module.tsumekomiScene, a node found by its path or name, the page's store), never a
// fixed sleep.
//
// usage: node page-test.cjs WEB_BUILD SHOT_DIR
"use strict";
const childProcess = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const [webBuild, shotDir] = process.argv.slice(2);
const SERVE = path.join(__dirname, "..", "..", "tools", "web", "serve");
const LOAD_MS = 90000;
const STEP_MS = 15000;
// A 45 s round with its script windows and its result.
const ROUND_MS = 120000;
// A phone of three device pixels per CSS pixel, and one of 2.625 with a taller screen.
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const TALL_PHONE = { width: 360, height: 800, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const shotName = (what, view) => `${what}-${view.width}x${view.height}.png`;
const COINS = "StageSelectScene/#28/#30/#31";
const station = (i) => `StageSelectScene/#20/#21/MapContent/#22/#${10000 + i}/StationBtn`;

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

// What the training line shows of the progress: the coins in the status bar and the
// station with the "new" badge (the ones before it are trained).
async function progressShown(page) {
  const badges = [];
  for (const i of [0, 1]) badges.push(Boolean(await node(page, `${station(i)}/NewStation`)));
  return { coins: await coinsShown(page), newStation: badges.indexOf(true) };
}

async function opaque(page, nodePath) {
  const found = await node(page, nodePath);
  return Boolean(found) && found.opacity === 255;
}

// The title once its buttons and the passengers on the platform have faded in.
async function shootTheTitle(page, name) {
  await sceneIs(page, "TitleScene");
  await until(
    page,
    async () => (await opaque(page, "TitleScene/#17")) && (await opaque(page, "TitleScene/#12/Children")),
    "title with its buttons and passengers",
  );
  await shoot(page, name);
}

// The canvas holds two device pixels per CSS pixel (a phone's third one adds no detail
// the pictures have), so the frame is not stretched by the browser.
async function checkTheBackingStore(page, view) {
  const canvas = await page.evaluate(() => {
    const box = Module.canvas.getBoundingClientRect();
    return { width: Module.canvas.width, height: Module.canvas.height, cssWidth: box.width, cssHeight: box.height };
  });
  const ratio = Math.min(view.deviceScaleFactor, 2);
  check(
    canvas.cssWidth === view.width && Math.abs(canvas.width - canvas.cssWidth * ratio) <= 1 &&
      Math.abs(canvas.height - canvas.cssHeight * ratio) <= 1,
    `at ${view.width}x${view.height} and ${view.deviceScaleFactor} device pixels the canvas holds ` +
      `${canvas.width}x${canvas.height} pixels`,
  );
}

// From the title to the training line.
async function reachTheTrainingLine(page) {
  await follow(page, ["StartBtn"], async () => (await sceneNow(page)) !== "TitleScene");
  await sceneIs(page, "StageSelectScene");
  await until(page, async () => (await coinsShown(page)) !== null, "coin count on the training line");
}

// A rewarded movie played from the status bar: the countdown runs, the reward lands.
async function watchAMovie(page) {
  const before = Number(await coinsShown(page));
  await follow(page, ["MovieBtn"], async () => Number(await coinsShown(page)) > before);
  const after = Number(await coinsShown(page));
  check(after === before + 3, `a movie watched from the status bar adds 3 coins to ${before}`);
}

// On the training line's map its greeting, the first station and its window's play button.
async function reachTheFirstRound(page) {
  await shoot(page, shotName("training-line", PHONE));
  await follow(page, ["PlayBtn", "StationBtn"], async () => (await sceneNow(page)) !== "StageSelectScene");
  check(true, "title, start, the training line's first station and its play button lead on");
}

// The waiting passenger dragged onto the railway police's box (a lifted passenger is
// centred on the finger, and the box takes it when its centre lies inside).
async function throwWaitingPassenger(page) {
  const ownCell = await node(page, "GameScene/MoveBlock/#0");
  const trash = await node(page, "GameScene/#45");
  if (!ownCell || !trash) return nextFrames(page, 10);
  await drag(page, await onPage(page, ...centre(ownCell.box)), await onPage(page, ...centre(trash.box)));
}

// Free play, shot at both phone sizes: the canvas follows the taller screen and back.
async function shootTheRound(page) {
  await shoot(page, shotName("round", PHONE));
  await page.setViewport(TALL_PHONE);
  await shoot(page, shotName("round", TALL_PHONE));
  await page.setViewport(PHONE);
}

// The first training round to its end, as its script asks: each script window closed with
// OK; while the lesson's arrow shows, the waiting passenger placed on the car's first cell,
// then (a passenger in the car) one handed to the police; free play until the time is up;
// the result's OK once the lesson's arrow points at it.
async function playTheRound(page) {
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
    if (inCar && !placed) {
      placed = true;
      check(true, "a passenger dragged by the finger rides in the car");
    }
    if (ok) await tapNode(page, ok);
    else if (resultOk) await tapNode(page, resultOk);
    else if (await node(page, "GameScene/#63")) await nextFrames(page, 10);  // the start sign
    else if (lesson && !inCar) await placeWaitingPassenger(page);
    else if (lesson) {
      await throwWaitingPassenger(page);
      thrown = true;
    } else if (thrown && !freePlay) {
      freePlay = true;
      await shootTheRound(page);
    } else await nextFrames(page, 30);
  }
  check(freePlay, "a passenger handed to the police leads to free play");
  await sceneIs(page, "StageSelectScene");
  check(true, "the round ran out of time and its result led back to the training line");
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

const buildOf = (page) => page.evaluate(() => document.querySelector('meta[name="tsumekomi-build"]').content);

// The files the page's keeper holds for offline play, by the build's list.
function keptFiles(folder) {
  return JSON.parse(/const FILES = (.*);/.exec(fs.readFileSync(path.join(folder, "service-worker.js"), "utf8"))[1]);
}

async function filesInTheStore(page) {
  return page.evaluate(async () => {
    const build = document.querySelector('meta[name="tsumekomi-build"]').content;
    const store = await caches.open("tsumekomi-" + build);
    return (await store.keys()).map((request) => new URL(request.url).pathname.slice(1));
  });
}

// Chromium's own check of a page a phone may install.
async function checkInstallable(page) {
  const cdp = await page.target().createCDPSession();
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  const errors = installabilityErrors.map((e) => e.errorId);
  check(errors.length === 0, `the browser would install the page${errors.length ? ": " + errors.join(", ") : ""}`);
}

// A phone suspends the page's sound; the next lifted finger (here in the letterbox band,
// where no game touch lands) starts it again.
async function checkSoundWakes(page) {
  const state = () => page.evaluate(() => Module.SDL2.audioContext.state);
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  const before = await state();
  await page.touchscreen.tap(5, 5);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === "running", { timeout: STEP_MS });
  check(before === "suspended", "a suspended sound runs again after a finger is lifted");
}

// Build B: the same page under another build hash (as a rebuilt page would carry), served
// plain.
function makeBuildB(folder) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), "tsumekomi-build-b-"));
  for (const name of keptFiles(folder).concat(["service-worker.js"])) fs.copyFileSync(path.join(folder, name), path.join(copy, name));
  const build = /<meta name="tsumekomi-build" content="(\w+)">/.exec(fs.readFileSync(path.join(copy, "tsumekomi.html"), "utf8"))[1];
  const other = build.split("").reverse().join("");
  for (const name of ["tsumekomi.html", "service-worker.js"]) {
    const file = path.join(copy, name);
    fs.writeFileSync(file, fs.readFileSync(file, "utf8").replaceAll(build, other));
  }
  return { folder: copy, build: other };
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

// Once the title has shown, the page's keeper holds every file of the build; with the
// server stopped a reload opens the page from it and plays.
async function playOffline(page, server) {
  const wanted = keptFiles(webBuild);
  await until(page, async () => {
    const held = await filesInTheStore(page);
    return wanted.every((name) => held.includes(name));
  }, "page kept for offline play");
  await server.stop();
  await page.reload();
  await sceneIs(page, "TitleScene");
  await reachTheTrainingLine(page);
  check(true, "with the server stopped a reload reaches the title and the training line");
}

// A new build found on one launch runs from the next one, and the saves stay as they were.
async function takeANewBuild(browser, page, port) {
  const buildA = await buildOf(page);
  const b = makeBuildB(webBuild);
  const server = await serveFolder(b.folder, port);
  try {
    await page.close();
    const finding = await launch(browser, server.url, TALL_PHONE);
    await finding.waitForFunction(async () => {
      const keeper = await navigator.serviceWorker.getRegistration();
      return Boolean(keeper && keeper.waiting);
    }, { timeout: STEP_MS });
    check((await buildOf(finding)) === buildA, "the launch that finds a new build still runs its own");
    await sendToBackground(finding);
    const saved = await savedFiles(finding);
    await finding.close();
    const next = await launch(browser, server.url, TALL_PHONE);
    check((await buildOf(next)) === b.build, `the next launch runs the new build ${b.build}`);
    const now = await savedFiles(next);
    const changed = Object.keys({ ...saved, ...now }).filter((name) => saved[name] !== now[name]);
    check(changed.length === 0, `the new build finds the saves as they were${changed.length ? ", not " + changed.join(", ") : ""}`);
    await next.close();
  } finally {
    await server.stop();
    fs.rmSync(b.folder, { recursive: true, force: true });
  }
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
  const server = await serveFolder(webBuild, 0);
  try {
    const page = await launch(browser, server.url, PHONE);
    await shootTheTitle(page, shotName("title", PHONE));
    await checkTheBackingStore(page, PHONE);
    await reachTheTrainingLine(page);
    await watchAMovie(page);
    const coins = await coinsShown(page);
    await reachTheFirstRound(page);
    await playTheRound(page);
    await until(page, async () => (await progressShown(page)).newStation === 1, "second station open");
    const progress = await progressShown(page);
    check(progress.coins === coins, `the training line still shows ${coins} coins, its first station trained`);
    await sendToBackground(page);
    const saved = await savedFiles(page);
    check(Object.keys(saved).length > 0, `the game saved ${Object.keys(saved).sort().join(", ")}`);

    // Another phone: the canvas follows the new size and density.
    await page.setViewport(TALL_PHONE);
    await page.reload();
    await sceneIs(page, "TitleScene");
    const readBack = await savedFiles(page);
    for (const name of Object.keys(saved)) {
      check(readBack[name] === saved[name], `after a reload ${name} holds what was saved`);
    }
    await shootTheTitle(page, shotName("title", TALL_PHONE));
    await checkTheBackingStore(page, TALL_PHONE);
    await reachTheTrainingLine(page);
    await until(page, async () => (await progressShown(page)).newStation >= 0, "station open after the reload");
    const reloaded = await progressShown(page);
    check(
      reloaded.coins === progress.coins && reloaded.newStation === progress.newStation,
      `after a reload the training line shows ${reloaded.coins} coins and station ${reloaded.newStation + 1} next`,
    );
    await checkInstallable(page);
    await checkSoundWakes(page);
    await playOffline(page, server);
    await takeANewBuild(browser, page, server.port);
    console.log("page test: every check held");
  } finally {
    await server.stop();
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(`failed: ${error.message}`);
  process.exit(1);
});
