// The browser build played as a person plays it on a phone: 412x915 at a pixel ratio of 2.6,
// touch, software WebGL 2, in the system's Chromium.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { PHONE, launchPhoneProfile } from "./browser.mjs";
import {
  ROOT, startGame, open, probe, until, item, centreOf, tapOn, touchDrag, checkedShot, newTab,
  elsewhereNotice, playHere, workerReady,
} from "./page.mjs";

const texts = (language) =>
  JSON.parse(fs.readFileSync(path.join(ROOT, "assets/text", language + ".json"), "utf8"));

let game;
before(async () => {
  game = await startGame();
});
after(async () => {
  if (game) await game.close();
});

async function assertPicture(name) {
  const shot = await checkedShot(game.page, name);
  assert.equal(shot.width, Math.round(412 * 2.6), `${shot.file} is not the phone's width`);
  assert.ok(shot.colours >= 50, `${shot.file} has only ${shot.colours} colours`);
  assert.ok(shot.commonest < 0.8, `${shot.file} is ${Math.round(shot.commonest * 100)}% one colour`);
}

test("a run: the menu, Play, steering with the slider, the crash", async () => {
  const { page, address } = game;
  await open(page, address);
  let state = await until(page, "the menu", (s) => item(s, "Play"));
  assert.equal(state.level, 0);
  assert.equal(item(state, "Play").text, texts("en")["menu.play"]);
  // The drawing buffer keeps the device's pixel ratio, so text is as sharp as the screen allows;
  // the 3D world is drawn smaller (at most half of each side here, less while frames are slow)
  // and spread over it.
  assert.ok(Math.abs(state.devicePixelRatio - 2.6) < 1e-3, `device ratio ${state.devicePixelRatio}`);
  assert.ok(Math.abs(state.pixelRatio - 2.6) < 1e-3, `pixel ratio ${state.pixelRatio}`);
  assert.deepEqual(state.screen, [Math.round(412 * state.pixelRatio), Math.round(915 * state.pixelRatio)]);
  assert.ok(state.world[0] >= state.screen[0] * 0.25 - 1 && state.world[0] <= state.screen[0] * 0.51,
            `world ${state.world} on a screen of ${state.screen}`);
  await assertPicture("01-menu");

  assert.equal(await page.evaluate(() => window.driftPhone.wanted()), false,
               "the menu lets the screen dim");
  await tapOn(page, state, "Play");
  state = await until(page, "the run", (s) => s.level === 1 && s.runner && item(s, "Steer"));
  assert.equal(await page.evaluate(() => window.driftPhone.wanted()), true,
               "a run keeps the screen awake");
  assert.equal(await page.evaluate(() => window.drift.audioState()), "running",
               "the game's sound plays through Web Audio");
  await assertPicture("02-run");

  const slider = item(state, "Steer");
  assert.equal(slider.kind, "slider");
  const before = state.runner[0];
  const centre = centreOf(state, "Steer");
  const halfWidth = slider.rect[2] / 2 / state.pixelRatio;
  await touchDrag(page, centre, { x: centre.x + halfWidth * 0.5, y: centre.y });
  // Left alone, the runner keeps to the middle of the road.
  await until(page, "the runner to move sideways",
              (s) => s.runner && Math.abs(s.runner[0] - before) > 0.5, 5000);
  await assertPicture("03-steered");

  state = await until(page, "the crash", (s) => item(s, "GameOver"), 90000);
  assert.equal(item(state, "GameOver").text, texts("en")["end.title"]);
  await assertPicture("04-crash");
  assert.deepEqual(game.errors, []);
});

test("the money is kept after a reload; the browser's back leaves the shop", async () => {
  const { page, address } = game;
  const money = (await probe(page)).prefs.money;
  assert.ok(money > 0, "the run earned money");
  // Within a quarter of a second the store is in the browser's storage.
  await page.waitForTimeout(250);
  await page.reload();
  await open(page, address);
  let state = await until(page, "the menu", (s) => item(s, "Money"));
  assert.equal(state.prefs.money, money);
  assert.equal(item(state, "Money").text, String(money));
  await assertPicture("05-reloaded");

  await tapOn(page, state, "Shop");
  state = await until(page, "the shop's choices", (s) => item(s, "ShopCharacters"));
  await tapOn(page, state, "ShopCharacters");
  state = await until(page, "the characters' shop", (s) => s.level === 2);
  await assertPicture("06-shop");
  // The browser's back (a phone's back gesture) is the game's back key: the shop goes home.
  await page.goBack();
  state = await until(page, "the menu after the back key", (s) => s.level === 0 && item(s, "Play"));
  assert.deepEqual(game.errors, []);
});

test("the language and the graphics quality chosen in the settings are kept after a reload", async () => {
  const { page, address } = game;
  const en = texts("en");
  const ru = texts("ru");
  let state = await until(page, "the menu", (s) => item(s, "Settings"));
  assert.equal(state.quality, 1, "the game starts at medium quality");
  await tapOn(page, state, "Settings");
  state = await until(page, "the settings", (s) => item(s, "Language"));
  await tapOn(page, state, "Language");
  state = await until(page, "the languages", (s) => item(s, "LangRussian"));
  await tapOn(page, state, "LangRussian");
  state = await until(page, "Russian texts", (s) => item(s, "MoneyCaption")?.text === ru["menu.money"]);
  const shown = state.ui.map((u) => u.text).filter(Boolean);
  assert.ok(!shown.includes(en["menu.money"]), "no English caption is left");
  await assertPicture("07-russian");

  if (!item(state, "Quality")) {
    await tapOn(page, state, "Settings");
    state = await until(page, "the settings", (s) => item(s, "Quality"));
  }
  await tapOn(page, state, "Quality");
  state = await until(page, "the quality levels", (s) => item(s, "QualityLow"));
  await tapOn(page, state, "QualityLow");
  state = await until(page, "low quality", (s) => s.quality === 0);

  await page.reload();
  await open(page, address);
  state = await until(page, "the menu", (s) => item(s, "Play"));
  assert.equal(item(state, "Play").text, ru["menu.play"]);
  assert.equal(state.quality, 0);
  await assertPicture("08-reloaded-low");
  assert.deepEqual(game.errors, []);
});

test("turned to landscape, the picture follows the new shape", async () => {
  const { page } = game;
  await page.setViewportSize({ width: 915, height: 412 });
  const state = await until(page, "the landscape layout",
                            (s) => s.screen[0] > s.screen[1] && item(s, "Play"));
  assert.deepEqual(state.screen, [Math.round(915 * state.pixelRatio), Math.round(412 * state.pixelRatio)]);
  const play = centreOf(state, "Play");
  assert.ok(play.x > 0 && play.x < 915 && play.y > 0 && play.y < 412, "Play is on screen");
  const shot = await checkedShot(page, "09-landscape");
  assert.ok(shot.colours >= 50 && shot.commonest < 0.8, `${shot.file} is not a picture`);
  assert.deepEqual(game.errors, []);
});

test("the game's downloads go through the browser: a file, a missing one, a refused address", async () => {
  const { page, address } = game;
  const fetchState = async (url) => {
    const id = await page.evaluate((u) => window.drift.download(u), url);
    await page.waitForFunction((i) => window.drift.downloadState(i).state !== "pending", id,
                               { timeout: 10000 });
    return page.evaluate((i) => window.drift.downloadState(i), id);
  };
  const loader = fs.statSync(path.join(ROOT, "src/platform/app/web/page/loader.js")).size;
  assert.deepEqual(await fetchState(address + "loader.js"), { state: "done", bytes: loader, error: "" });
  const missing = await fetchState(address + "no-such-file.txt");
  assert.equal(missing.state, "failed");
  assert.match(missing.error, /HTTP status 404/);
  const refused = await fetchState("file:///etc/passwd");
  assert.equal(refused.state, "failed");
  assert.match(refused.error, /not downloading/);
});

test("the page is an installable app: its manifest, its icons at their sizes", async () => {
  const { page, address } = game;
  await page.setViewportSize({ width: PHONE.width, height: PHONE.height });  // portrait again
  await open(page, address);
  const cdp = await page.context().newCDPSession(page);
  const { url, errors, data } = await cdp.send("Page.getAppManifest");
  assert.equal(url, address + "manifest.webmanifest", "the page links its manifest");
  assert.deepEqual(errors, [], "the manifest parses without errors");
  const manifest = JSON.parse(data);
  assert.equal(manifest.name, "Drift Runner");
  assert.ok(manifest.short_name && manifest.description && manifest.start_url);
  assert.ok(["standalone", "fullscreen"].includes(manifest.display));
  assert.equal(manifest.orientation, "portrait");
  // The colours are the loading screen's.
  const loading = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  assert.equal(loading, "rgb(16, 32, 42)");
  assert.equal(manifest.background_color, "#10202a");
  assert.equal(manifest.theme_color, "#10202a");
  assert.equal(await page.getAttribute('meta[name="theme-color"]', "content"), "#10202a");
  assert.ok(manifest.icons.some((i) => i.purpose === "maskable"), "a maskable icon");
  for (const needed of ["192x192", "512x512"])
    assert.ok(manifest.icons.some((i) => i.sizes === needed), `an icon of ${needed}`);
  for (const icon of manifest.icons) {
    const loaded = await page.evaluate(async (src) => {
      const response = await fetch(src);
      const image = new Image();
      image.src = src;
      await image.decode();
      return { type: response.headers.get("content-type"), size: `${image.naturalWidth}x${image.naturalHeight}` };
    }, icon.src);
    assert.deepEqual(loaded, { type: "image/png", size: icon.sizes }, icon.src);
  }
  await cdp.detach();

  // The browser offers to install the page, in a profile of its own (a private window never
  // does; the visits and taps a person's browser waits for first are skipped).
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "drift-install-"));
  const installing = await launchPhoneProfile(profile, ["--bypass-app-banner-engagement-checks"]);
  try {
    await installing.addInitScript(() => {
      window.installOffered = false;
      window.addEventListener("beforeinstallprompt", (e) => {
        e.preventDefault();
        window.installOffered = true;
      });
    });
    const tab = installing.pages()[0] || (await installing.newPage());
    await open(tab, address);
    assert.ok(await workerReady(tab), "the offline worker is installed");
    const check = await installing.newCDPSession(tab);
    const { installabilityErrors } = await check.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    await tab.waitForFunction(() => window.installOffered, null, { timeout: 30000 });
  } finally {
    await installing.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});

test("a level phase's burst vibrates the phone", async () => {
  const { page, address } = game;
  // The test page's vibration motor: it notes each request.
  await page.context().addInitScript(() => {
    window.vibrations = [];
    navigator.vibrate = (pattern) => {
      window.vibrations.push(pattern);
      return true;
    };
  });
  // The burst comes 35.5 game seconds into a lagoon run, and the game stands still once the
  // runner crashes: the game's own player steers, and restarts the run after a crash.
  await open(page, address + "?autopilot");
  let state = await until(page, "the menu", (s) => item(s, "Shop"));
  await tapOn(page, state, "Shop");
  state = await until(page, "the shop's choices", (s) => item(s, "ShopCharacters"));
  await tapOn(page, state, "ShopCharacters");
  state = await until(page, "the map pages", (s) => s.level === 2 && item(s, "NextMap"));
  await tapOn(page, state, "NextMap");
  // The lagoon's one-run video; the run begins when it was watched to the end.
  state = await until(page, "the lagoon's video", (s) => item(s, "Video")?.clickable);
  await tapOn(page, state, "Video");
  state = await until(page, "the lagoon run", (s) => s.level === 3 && s.runner, 30000);
  assert.deepEqual(await page.evaluate(() => window.vibrations), [], "no vibration before the burst");
  await page.waitForFunction(() => window.vibrations.length > 0, null, { timeout: 300000 });
  const vibrations = await page.evaluate(() => window.vibrations);
  assert.equal(vibrations.length, 1);
  assert.ok(Number(vibrations[0]) > 0, `a vibration of ${vibrations[0]} ms`);
  assert.equal((await probe(page)).level, 3);
  assert.deepEqual(game.errors, []);
});

test("two tabs: money earned in one is kept when either is reloaded", async () => {
  const { page: first, address } = game;
  await open(first, address);
  let state = await until(first, "the menu", (s) => item(s, "Play"));
  await tapOn(first, state, "Play");
  state = await until(first, "the end screen", (s) => item(s, "GameOver"), 120000);
  // The end screen pays the run out in steps; the sum is read once it has settled.
  let money = state.prefs.money;
  for (;;) {
    await first.waitForTimeout(1500);
    const now = (await probe(first)).prefs.money;
    if (now === money) break;
    money = now;
  }
  assert.ok(money > 0);

  // A second tab finds the game open in the first and offers to play here.
  const second = await newTab(game);
  try {
    await handOver(first, second, address, money);
  } finally {
    await second.close();
  }
  assert.deepEqual(game.errors, []);
});

// The second tab takes the store over from the first, earns 500 by a video, and both are
// reloaded: each must show the sum with the 500.
async function handOver(first, second, address, money) {
  let state;
  await second.goto(address);
  const notice = await elsewhereNotice(second);
  // In the language chosen in the settings earlier.
  assert.equal(notice.text, texts("ru")["web.elsewhere"]);
  assert.equal(notice.button, texts("ru")["web.play_here"]);
  assert.ok(notice.box.width >= 48 && notice.box.height >= 48, "the button takes a finger");
  assert.equal(await second.evaluate(() => typeof window.Module === "object" && !!window.Module.calledRun), false,
               "the second tab does not run the game while the first owns the store");
  await playHere(second);
  // The first tab has given the store up and says so; the second plays with what it saved.
  await elsewhereNotice(first);
  state = await until(second, "the menu", (s) => item(s, "Upgrades"));
  assert.equal(state.prefs.money, money);

  await tapOn(second, state, "Upgrades");
  state = await until(second, "the upgrades' video", (s) => item(s, "VideoNow")?.clickable);
  // The video service is ready half a second after the panel first shows.
  await second.waitForTimeout(1500);
  await tapOn(second, state, "VideoNow");
  state = await until(second, "the video's 500", (s) => s.prefs.money === money + 500);
  // The first tab, which still holds the old sum in memory, is pressed meanwhile (its back key
  // on the end screen would go home and save the store): it must not write over the new sum.
  await first.goBack();
  await first.waitForTimeout(1000);
  await second.waitForTimeout(250);

  await second.reload();
  await open(second, address);
  state = await until(second, "the menu", (s) => item(s, "Money"));
  assert.equal(state.prefs.money, money + 500, "the second tab, reloaded");

  await first.reload();
  await elsewhereNotice(first);
  await playHere(first);
  state = await until(first, "the menu", (s) => item(s, "Money"));
  assert.equal(state.prefs.money, money + 500, "the first tab, reloaded");
  assert.equal(item(state, "Money").text, String(money + 500));
  await elsewhereNotice(second);
}

test("offline: once loaded, the game opens and plays with no network", async () => {
  const { page, address, server, context } = game;
  await open(page, address);
  // The offline copy is complete once the worker is active and controls the page.
  assert.ok(await workerReady(page), "the offline worker is installed");
  await page.reload();
  await open(page, address);
  assert.ok(await page.evaluate(() => !!navigator.serviceWorker.controller), "the worker serves the page");

  // No network at all: the browser offline, and the server gone as well (the browser's own
  // check for a new worker does not heed the offline switch).
  await context.setOffline(true);
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
  await page.reload();
  await open(page, address);
  let state = await until(page, "the menu", (s) => item(s, "Play"));
  await assertPicture("10-offline-menu");
  await tapOn(page, state, "Play");
  state = await until(page, "the run", (s) => s.level === 1 && s.runner && item(s, "Steer"));
  await assertPicture("11-offline-run");
  assert.deepEqual(game.errors, []);
});
