// The browser build played as a person plays it on a phone: 412x915 at a pixel ratio of 2.6,
// touch, software WebGL 2, in the system's Chromium.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {
  ROOT, startGame, open, probe, until, item, centreOf, tapOn, touchDrag, checkedShot,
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

  await tapOn(page, state, "Play");
  state = await until(page, "the run", (s) => s.level === 1 && s.runner && item(s, "Steer"));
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
