// A game played on the phone-shaped page with ?record, saved as a download and replayed headless
// by `runner sim` to the same end; the best run kept in the site's storage replays too, and
// "Watch best run" shows it on the page and leaves the player's game as it was.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {
  ROOT, startGame, open, probe, until, item, centreOf, tapOn, touchDrag, checkedShot,
} from "./page.mjs";

const RUNNER = process.env.DRIFT_RUNNER || path.join(ROOT, "build/runner");
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "web-replay-"));

let game;
before(async () => {
  game = await startGame();
});
after(async () => {
  if (game) await game.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

// `runner sim` on a recording: its result, which must hold (exit 0: it ended where it was made).
function replay(file) {
  let out;
  try {
    out = execFileSync(RUNNER, ["sim", file], { encoding: "utf8", maxBuffer: 64 << 20 });
  } catch (e) {
    assert.fail(`runner sim ${file} did not end where the page did:\n${e.stderr}`);
  }
  return JSON.parse(out);
}

// Where the replay's close button sits, in CSS pixels (the overlay's own layout, replay_overlay.cpp).
function replayClose(state) {
  const [w, h] = state.screen;
  const scale = Math.min(w / 540, h / 960);
  return { x: (50 * scale) / state.pixelRatio, y: (54 * scale) / state.pixelRatio };
}

test("a recorded game on the page replays headless to the same end", async () => {
  const { page, address } = game;
  await open(page, address + "?record");
  let state = await until(page, "the menu", (s) => item(s, "Play"));
  await tapOn(page, state, "Play");
  state = await until(page, "the run", (s) => s.level === 1 && s.runner && item(s, "Steer"));
  const centre = centreOf(state, "Steer");
  await touchDrag(page, centre, { x: centre.x + 60, y: centre.y });
  await touchDrag(page, { x: centre.x + 60, y: centre.y }, { x: centre.x - 40, y: centre.y });
  // The crash keeps the run (the first run beats the best score of none) and shows the button.
  state = await until(page, "the crash", (s) => item(s, "GameOver") && item(s, "WatchBestButton"),
                      90000);
  const atCrash = state.prefs;
  await page.waitForTimeout(1500);  // the end screen fades in
  const shot = await checkedShot(page, "r1-end-screen");
  assert.ok(shot.colours >= 50, `${shot.file} is not a picture`);

  const [download] = await Promise.all([
    page.waitForEvent("download"),
    page.click("#save-recording"),
  ]);
  const file = path.join(scratch, "page.json");
  await download.saveAs(file);
  const recording = JSON.parse(fs.readFileSync(file, "utf8"));
  assert.equal(recording.recorded.by, "browser");
  assert.equal(recording.level, 0);
  const result = replay(file);
  assert.equal(result.ok, true);
  assert.equal(result.level, 1);
  for (const key of ["money", "maxcoin", "coin", "gamemap"])
    assert.equal(result.prefs[key], atCrash[key], `"${key}" after the replay`);
  assert.ok(result.prefs.maxblock >= atCrash.maxblock - 1e-3 && result.prefs.maxblock > 0);

  const kept = await page.evaluate(() => localStorage.getItem("drift-runner.best-run"));
  assert.ok(kept && kept.length < 64 * 1024, "the best run is a few KB");
  const bestFile = path.join(scratch, "best.json");
  fs.writeFileSync(bestFile, kept);
  const best = replay(bestFile);
  assert.equal(best.prefs.money, atCrash.money);
  assert.equal(best.prefs.maxcoin, atCrash.maxcoin);
  assert.deepEqual(game.errors, []);
});

test("Watch best run shows the replay and leaves the game and its store as they were", async () => {
  const { page } = game;
  let state = await until(page, "the end screen", (s) => item(s, "WatchBestButton"));
  const before = state.prefs;
  await tapOn(page, state, "WatchBestButton");
  await page.waitForTimeout(1500);
  const shot = await checkedShot(page, "r2-replay");
  assert.ok(shot.colours >= 50, `${shot.file} is not a picture`);
  assert.match(await page.evaluate(() => window.drift.log()), /\[replay\] showing the best run/);
  // The player's game stands still meanwhile: its store does not move.
  state = await probe(page);
  assert.equal(state.prefs.money, before.money);
  assert.equal(state.prefs.floortap, before.floortap);

  const close = replayClose(state);
  await page.touchscreen.tap(close.x, close.y);
  const backs = (n) => page.waitForFunction(
      (count) => (window.drift.log().match(/back from the best run/g) || []).length === count, n,
      { timeout: 10000 });
  await backs(1);
  await page.waitForTimeout(300);
  await checkedShot(page, "r3-back");

  // The back key leaves it too.
  await tapOn(page, await probe(page), "WatchBestButton");
  await page.waitForTimeout(500);
  await page.goBack();
  await backs(2);
  state = await probe(page);
  assert.equal(state.prefs.money, before.money);
  assert.deepEqual(game.errors, []);
});
