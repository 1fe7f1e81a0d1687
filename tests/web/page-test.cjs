// The page in headless Chromium, played as a person on a phone would: load it, reach the
// title, tap start, watch a movie for coins, open the first station and play its round to
// the end with the finger (a passenger placed, one handed to the police, free play until
// the time is up, the screen kept awake while its clock runs), leave the page for the background (the game saves), reload, and find
// the coins and the trained station again on the training line. Then the page as a phone
// keeps it: its settings window has the whole-screen and vibration switches and the first
// fills the screen upright, the canvas keeps inside a notch's safe area, the share buttons open the share
// sheet, the browser would install it, a tap wakes its sound, a phone held sideways shows
// how to hold it, a second tab leaves the
// saves to the first one until it closes, a save damaged in IndexedDB is kept aside under
// its dated name, a write-back the browser refuses is told as a failed save, with the
// server stopped a reload still opens and plays it, and a new build served after it runs from the next
// launch with the saves as they were. Every wait is on a condition the page reports
// (Module.tsumekomiScene, a node found by its path or name, the page's store), never a
// fixed sleep.
//
// usage: node page-test.cjs WEB_BUILD SHOT_DIR
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const {
  STEP_MS, COINS, openBrowser, serveFolder, launch, sceneIs, sceneNow, node, named, tapNode, nextFrames, until, follow,
  coinsShown, reachTheTrainingLine, playTheRound,
} = require("../../tools/web/page-driver.cjs");

const [webBuild, shotDir] = process.argv.slice(2);
// A phone of three device pixels per CSS pixel, and one of 2.625 with a taller screen.
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const TALL_PHONE = { width: 360, height: 800, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const shotName = (what, view) => `${what}-${view.width}x${view.height}.png`;
const station = (i) => `StageSelectScene/#20/#21/MapContent/#22/#${10000 + i}/StationBtn`;

function check(ok, what) {
  if (!ok) throw new Error(what);
  console.log(`ok: ${what}`);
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

// The phone's features stood in for, each call counted: navigator.vibrate, a screen wake
// lock (Module.phoneCalls.awake is how many locks are held) and the orientation lock. The
// page looks them up at each use, so they may be put in after it has loaded.
async function standInForThePhone(page) {
  await page.evaluate(() => {
    const calls = (window.phoneCalls = { buzzes: 0, locks: 0, awake: 0, upright: 0 });
    Object.defineProperty(navigator, "vibrate", { configurable: true, value: () => ++calls.buzzes > 0 });
    Object.defineProperty(navigator, "wakeLock", {
      configurable: true,
      value: {
        request: () => {
          ++calls.locks;
          ++calls.awake;
          const listeners = [];
          return Promise.resolve({
            addEventListener: (type, listener) => listeners.push(listener),
            release: () => {
              --calls.awake;
              listeners.forEach((listener) => listener());
              return Promise.resolve();
            },
          });
        },
      },
    });
    screen.orientation.lock = () => {
      ++calls.upright;
      return Promise.resolve();
    };
  });
}

const phoneCalls = (page) => page.evaluate(() => window.phoneCalls);

// The settings window on the page: the sound and round switches, then the whole screen and
// vibration, each in its own row (shot at the phone's size and at the desktop's three); the
// whole-screen switch takes the screen, upright, and gives it back.
async function useThePhoneSwitches(page) {
  await follow(page, ["SettingBtn"], async () => Boolean(await named(page, "VibrationSwitch")));
  const rows = [];
  for (const name of ["BgmSwitch", "SeSwitch", "LiftSwitch", "TapOnlySwitch", "LeftHandedSwitch", "FullscreenSwitch", "VibrationSwitch"]) {
    const found = await named(page, name);
    rows.push(found && found.box);
  }
  const inRows = rows.every((box, i) => box && box[3] - box[1] >= 64 && (i === 0 || box[3] < rows[i - 1][1]));
  check(inRows, "the page's settings window shows the whole-screen and vibration switches under the others, each 64 points high or more");
  await shoot(page, shotName("settings", PHONE));
  for (const view of [{ width: 540, height: 960 }, { width: 540, height: 1170 }, { width: 768, height: 1024 }]) {
    await page.setViewport({ ...view, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    await shoot(page, shotName("settings", view));
  }
  await page.setViewport(PHONE);
  await nextFrames(page, 5);
  const filled = () => page.evaluate(() => Boolean(document.fullscreenElement));
  await tapNode(page, await named(page, "FullscreenSwitch"));
  await until(page, filled, "whole screen");
  await until(page, async () => (await phoneCalls(page)).upright > 0, "orientation lock");
  await tapNode(page, await named(page, "FullscreenSwitch"));
  await until(page, async () => !(await filled()), "way back from the whole screen");
  check(true, "the whole-screen switch fills the screen locked upright, and gives it back");
  await follow(page, ["OkBtn"], async () => !(await named(page, "VibrationSwitch")));
}

// During the round's free play the screen is kept awake; the pause window lets it go and
// resuming takes it again; hidden, the page lets it go, and back the round waits paused
// without it until resumed.
async function checkTheScreenStaysAwake(page) {
  const held = async (n) => (await phoneCalls(page)).awake === n;
  await until(page, () => held(1), "wake lock during the round");
  await follow(page, ["PauseBtn"], () => held(0));
  await follow(page, ["ResumeBtn"], () => held(1));
  check(true, "a wake lock is held while the round's clock runs, let go behind the pause window and taken again on resume");
  await setHidden(page, true);
  const hidden = await held(0);
  await setHidden(page, false);
  await until(page, async () => Boolean(await named(page, "ResumeBtn")), "pause window after the trip away");
  await nextFrames(page, 10);
  const backPaused = await held(0);
  await follow(page, ["ResumeBtn"], () => held(1));
  check(hidden && backPaused, "hidden, the page lets the wake lock go; back, the paused round waits without it until resumed");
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

// Free play, shot at both phone sizes: the canvas follows the taller screen and back.
async function shootTheRound(page) {
  await checkTheScreenStaysAwake(page);
  await shoot(page, shotName("round", PHONE));
  await page.setViewport(TALL_PHONE);
  await shoot(page, shotName("round", TALL_PHONE));
  await page.setViewport(PHONE);
}

// The page hidden or shown again, as the browser tells it when the phone shows another app.
function setHidden(page, hidden) {
  return page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { value: h, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

// The page hidden, as when the phone shows another app: the game saves and the folder is
// written back to IndexedDB.
async function sendToBackground(page) {
  const flushes = await page.evaluate(() => Module.tsumekomiFlushes);
  await setHidden(page, true);
  await page.waitForFunction((n) => Module.tsumekomiFlushes > n && !Module.tsumekomiFlushing, { timeout: STEP_MS }, flushes);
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

// A phone with a notch and a home bar (the shell's safe-area insets at 47 and 34 px): the
// canvas keeps inside them, and so does every button of the title.
async function checkTheSafeArea(page, view) {
  const setInsets = (top, bottom) =>
    page.evaluate((t, b) => {
      const root = document.documentElement.style;
      for (const [name, value] of [["--safe-top", t], ["--safe-bottom", b]]) {
        if (value) root.setProperty(name, value);
        else root.removeProperty(name);
      }
      window.dispatchEvent(new Event("resize"));
    }, top, bottom);
  await setInsets("47px", "34px");
  await nextFrames(page, 10);
  const seen = await page.evaluate(() => ({
    top: Module.canvas.getBoundingClientRect().top,
    items: JSON.parse(Module.ccall("tsumekomi_menu_items", "string", [], [])),
  }));
  const outside = seen.items.filter(([, top, , bottom]) => seen.top + top < 46.5 || seen.top + bottom > view.height - 33.5);
  await shoot(page, shotName("title-notch", view));
  await setInsets(null, null);
  await nextFrames(page, 10);
  check(seen.items.length > 0 && outside.length === 0,
    `with a notch and a home bar the canvas starts ${seen.top} px down and all ${seen.items.length} of the title's buttons lie inside`);
}

// Where the browser has a share sheet (one stands in here), each of the title's three share
// buttons opens it with its share text or link, and no tab opens.
async function shareFromTheTitle(browser, page) {
  await page.evaluate(() => {
    window.tsumekomiShares = [];
    Object.defineProperty(navigator, "share", {
      configurable: true,
      value: (what) => {
        tsumekomiShares.push(what);
        return Promise.resolve();
      },
    });
  });
  const tabs = (await browser.pages()).length;
  for (const button of ["TwitterBtn", "FacebookBtn", "LineBtn"]) {
    const before = await page.evaluate(() => tsumekomiShares.length);
    await follow(page, [button], async () => (await page.evaluate(() => tsumekomiShares.length)) > before);
  }
  const [twitter, facebook, line] = await page.evaluate(() => tsumekomiShares);
  const text = "乗客をピタッとスッキリ詰め込もう！";
  check(twitter.text.startsWith(text) && line.text.startsWith(text) && facebook.url.startsWith("http") &&
    (await browser.pages()).length === tabs, "the three share buttons open the share sheet with their text, no tab");
}

// A phone held sideways shows how to hold it, on the band colour, instead of a strip.
async function showTheTurnPicture(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.tsumekomiScene, { timeout: STEP_MS });
  const shown = await page.evaluate(() => ({
    turn: getComputedStyle(document.getElementById("turn")).display,
    text: document.getElementById("turn").innerText.trim(),
    canvas: getComputedStyle(Module.canvas).visibility,
  }));
  await shoot(page, "turn-844x390.png");
  await page.close();
  check(shown.turn === "flex" && shown.text === "画面を縦にしてね" && shown.canvas === "hidden",
    "a phone held sideways shows 画面を縦にしてね instead of the game");
}

// A second tab beside the one that plays shows the notice and writes nothing, even on a
// trip to the background; once the first tab closes, a reload of the second one plays.
async function oneTabOwnsTheSaves(browser, owner, url) {
  const second = await browser.newPage();
  second.on("console", (message) => console.log(`second tab: ${message.text()}`));
  await second.setViewport(TALL_PHONE);
  await second.goto(url);
  await sceneIs(second, "FolderInUseScene");
  await shoot(second, shotName("second-tab", TALL_PHONE));
  await setHidden(second, true);
  await nextFrames(second, 30);
  const writes = await second.evaluate(() => Module.tsumekomiFlushes);
  check(writes === 0, "a second tab says the game plays elsewhere and writes nothing to the store");
  await owner.close();
  await second.reload();
  await sceneIs(second, "TitleScene");
  check(true, "once the first tab has closed, a reload of the second one reaches the title");
  return second;
}

// data.plist damaged in IndexedDB while no game runs (the tab away on another page of the
// site): the next launch keeps the damaged bytes aside under their dated name.
async function damageTheSaveInTheStore(page, url) {
  await page.goto(new URL("service-worker.js", url).href);
  const damaged = await page.evaluate(() => new Promise((done, failed) => {
    const open = indexedDB.open("/data");
    open.onerror = () => failed(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction("FILE_DATA", "readwrite").objectStore("FILE_DATA");
      const read = store.get("/data/data.plist");
      read.onsuccess = () => {
        const entry = read.result;
        entry.contents = new TextEncoder().encode("<plist><dict><key>_coin</key><integ");
        store.put(entry, "/data/data.plist").onsuccess = () => done(Array.from(entry.contents).join(","));
      };
    };
  }));
  await page.goto(url);
  await sceneIs(page, "TitleScene");
  const files = await savedFiles(page);
  const aside = Object.keys(files).filter((name) => /^data\.plist\.damaged-\d{8}T\d{6}Z(-\d+)?$/.test(name));
  check(aside.length === 1 && files[aside[0]] === damaged && files["data.plist"] !== damaged,
    `data.plist damaged in the store is kept aside as ${aside.join(", ")} with its bytes, and the game plays on`);
}

// A write-back the browser refuses for want of room: the game says its save failed.
async function refuseAWriteBack(page) {
  await page.evaluate(() => {
    Module.testPut = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = () => {
      throw new DOMException("the test's storage is full", "QuotaExceededError");
    };
  });
  await sendToBackground(page);
  await page.evaluate(() => {
    IDBObjectStore.prototype.put = Module.testPut;
  });
  await setHidden(page, false);
  const line = async (i) => {
    const found = await node(page, `SaveNotice/Frame/Line${i}`);
    return found ? found.text : null;
  };
  await until(page, async () => (await line(0)) !== null, "notice of the refused write-back");
  const said = [await line(0), await line(1)];
  await shoot(page, shotName("write-back-refused", TALL_PHONE));
  check(said[0] === "保存できませんでした" && said[1] === "空き容量が足りません",
    `a write-back refused for want of room says ${said.join(" ")}`);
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
  const browser = await openBrowser(profile);
  const server = await serveFolder(webBuild, 0);
  try {
    const page = await launch(browser, server.url, PHONE);
    await shootTheTitle(page, shotName("title", PHONE));
    await checkTheBackingStore(page, PHONE);
    await standInForThePhone(page);
    await useThePhoneSwitches(page);
    await reachTheTrainingLine(page);
    await watchAMovie(page);
    const coins = await coinsShown(page);
    await reachTheFirstRound(page);
    const round = await playTheRound(page, shootTheRound);
    check(round.placed, "a passenger dragged by the finger rides in the car");
    check(round.freePlay, "a passenger handed to the police leads to free play");
    await sceneIs(page, "StageSelectScene");
    check(true, "the round ran out of time and its result led back to the training line");
    check((await phoneCalls(page)).awake === 0, "the wake lock is let go once the round is over");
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
    await checkTheSafeArea(page, TALL_PHONE);
    await shareFromTheTitle(browser, page);
    await reachTheTrainingLine(page);
    await until(page, async () => (await progressShown(page)).newStation >= 0, "station open after the reload");
    const reloaded = await progressShown(page);
    check(
      reloaded.coins === progress.coins && reloaded.newStation === progress.newStation,
      `after a reload the training line shows ${reloaded.coins} coins and station ${reloaded.newStation + 1} next`,
    );
    await checkInstallable(page);
    await checkSoundWakes(page);
    await showTheTurnPicture(browser, server.url);
    const taken = await oneTabOwnsTheSaves(browser, page, server.url);
    await damageTheSaveInTheStore(taken, server.url);
    await refuseAWriteBack(taken);
    await playOffline(taken, server);
    await takeANewBuild(browser, taken, server.port);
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
