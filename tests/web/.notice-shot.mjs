import { startGame, open, until, item, tapOn } from "./page.mjs";
const game = await startGame();
const { page, address } = game;
await page.addInitScript(() => {
  const set = Storage.prototype.setItem;
  Storage.prototype.setItem = function (k, v) {
    if (window.__full) throw new DOMException("full", "QuotaExceededError");
    return set.call(this, k, v);
  };
});
await open(page, address);
let state = await until(page, "the menu", (s) => item(s, "Play"));
await tapOn(page, state, "Play");
state = await until(page, "the run", (s) => s.level === 1 && s.runner && item(s, "Steer"));
await page.evaluate(() => { window.__full = true; });
await page.waitForTimeout(1500);
await page.screenshot({ path: "/tmp/hd/webshot/full.png" });
await page.evaluate(() => { window.__full = false; });
await page.waitForTimeout(1500);
await page.screenshot({ path: "/tmp/hd/webshot/back.png" });
console.log("errors", JSON.stringify(game.errors));
await game.close();
