// The page on a phone's network and at a phone's pace, in headless Chromium: a first visit
// on a cold cache over DevTools' 4G profile (9 Mbit/s down, 1.5 up, 60 ms) until the title
// (the bytes received as sent, the service worker's own fetches included, and when the
// first frame and the title came), then five seconds of a round's free play at the
// display's 60 Hz (the page's wake-ups, timers and display-frame callbacks, per frame the
// game ran, and the gaps between those frames). Prints one goal line each as
// bench/run-goals does; exits 1 when a goal is missed.
//
// usage: node bench/web-page.cjs WEB_BUILD
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const driver = require("../tools/web/page-driver.cjs");

const [webBuild] = process.argv.slice(2);
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const FOUR_G = { offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8 };
const SAMPLE_MS = 5000;
const goals = [];

function goal(name, value, target, digits) {
  goals.push({ name, value, target, ok: value <= target });
  console.log(`goal ${name} value=${value.toFixed(digits)} target=${target} ${value <= target ? "ok" : "miss"}`);
}

// Every response's bytes on the wire, on the page's network and each service worker's,
// both throttled alike; a response the worker answered counts once, on the worker's side.
async function countBytes(browser, page) {
  const counter = { bytes: 0, counting: true };
  const watch = async (session) => {
    const fromWorker = new Set();
    session.on("Network.responseReceived", (e) => e.response.fromServiceWorker && fromWorker.add(e.requestId));
    session.on("Network.loadingFinished", (e) => {
      if (counter.counting && !fromWorker.has(e.requestId)) counter.bytes += e.encodedDataLength;
    });
    await session.send("Network.enable");
    await session.send("Network.emulateNetworkConditions", FOUR_G);
  };
  browser.on("targetcreated", async (target) => {
    if (target.type() === "service_worker") await watch(await target.createCDPSession());
  });
  await watch(await page.target().createCDPSession());
  return counter;
}

// Installed before the page's own scripts: counts each display-frame callback and timer
// callback, and the time of each display frame in which the game ran its steps (and drew
// what changed: a frame like the last one is not put on screen again).
function countWakeUps() {
  const wake = { frames: 0, timers: 0, stepped: [] };
  window.tsumekomiWake = wake;
  const frame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    frame((time) => {
      wake.frames++;
      const before = window.Module && Module.tsumekomiSteppedFrames;
      callback(time);
      // The display frame's own time: what the player sees, whatever the drawing took.
      if (window.Module && Module.tsumekomiSteppedFrames !== before) wake.stepped.push(time);
    });
  const later = window.setTimeout.bind(window);
  window.setTimeout = (callback, ms, ...args) =>
    later((...values) => {
      wake.timers++;
      if (typeof callback === "function") callback(...values);
    }, ms, ...args);
}

async function sampleTheRound(page) {
  const read = () => page.evaluate(() => JSON.parse(JSON.stringify(tsumekomiWake)));
  const before = await read();
  await new Promise((done) => setTimeout(done, SAMPLE_MS));
  const after = await read();
  const frames = after.stepped.slice(before.stepped.length);
  const gaps = frames.slice(1).map((t, i) => t - frames[i]).sort((a, b) => a - b);
  const wakeUps = after.frames - before.frames + after.timers - before.timers;
  const over = (ms) => gaps.filter((g) => g > ms).length;
  console.error(`${SAMPLE_MS / 1000} s of free play: ${after.frames - before.frames} display frames, ` +
                `${after.timers - before.timers} timers, ${frames.length} frames with steps, ` +
                `${over(40)} gaps over 40 ms, ${over(60)} over 60 ms`);
  goal("web-wakeups-per-frame", wakeUps / frames.length, 2.5, 2);
  goal("web-frame-gap-p95-ms", gaps[Math.floor(gaps.length * 0.95)], 36, 1);
}

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "tsumekomi-bench-"));
  const browser = await driver.openBrowser(profile);
  const server = await driver.serveFolder(webBuild, 0);
  try {
    const page = await browser.newPage();
    await page.setViewport(PHONE);
    await page.evaluateOnNewDocument(countWakeUps);
    const counter = await countBytes(browser, page);
    const seen = {};
    const start = Date.now();
    page.on("console", (message) => {
      const scene = /^scene: (\w+)/.exec(message.text());
      if (scene && !(scene[1] in seen)) seen[scene[1]] = (Date.now() - start) / 1000;
      if (scene && scene[1] === "TitleScene") counter.counting = false;
    });
    await page.goto(server.url);
    await driver.sceneIs(page, "TitleScene", 120000);
    goal("web-download-mb", counter.bytes / 1e6, 5, 2);
    goal("web-first-frame-4g-s", seen.SplashScene, 4, 2);
    goal("web-title-4g-s", seen.TitleScene, 12, 2);

    await driver.reachTheTrainingLine(page);
    await driver.follow(page, ["PlayBtn", "StationBtn"], async () => (await driver.sceneNow(page)) !== "StageSelectScene");
    await driver.playTheRound(page, sampleTheRound);
  } finally {
    await server.stop();
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  return goals.every((g) => g.ok) ? 0 : 1;
}

main().then((status) => process.exit(status), (error) => {
  console.error(`failed: ${error.message}`);
  process.exit(1);
});
