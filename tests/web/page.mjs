// The game's page as a test drives it: served from build-web/site, opened in the phone-shaped
// Chromium, read through window.drift.probe(), touched where a person would touch.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "../../src/platform/app/web/serve.mjs";
import { launchPhone } from "./browser.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
export const ROOT = path.resolve(here, "../..");
export const SITE = process.env.DRIFT_WEB_SITE || path.join(ROOT, "build-web/site");
export const SHOTS = path.join(path.dirname(SITE), "test-shots");

export async function startGame() {
  if (!fs.existsSync(path.join(SITE, "runner.wasm")))
    throw new Error(`no web build in ${SITE}: run ./run web --build-only first`);
  fs.rmSync(SHOTS, { recursive: true, force: true });  // only this run's pictures are there
  const server = await serve(SITE, 0);
  const address = `http://127.0.0.1:${server.address().port}/`;
  const { browser, context } = await launchPhone();
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  return {
    address, server, browser, context, page, errors,
    async close() {
      await browser.close();
      if (server.listening) await new Promise((resolve) => server.close(resolve));
    },
  };
}

export async function open(page, address) {
  await page.goto(address);
  await page.waitForFunction(() => window.drift && window.drift.ready, null, { timeout: 60000 });
}

// A tab opened beside the others, in the same browser profile (the same storage).
export async function newTab(game) {
  const page = await game.context.newPage();
  page.on("pageerror", (e) => game.errors.push(e.message));
  return page;
}

// The page's "open in another tab" notice, once it shows: its text and its button's box.
export async function elsewhereNotice(page) {
  await page.waitForSelector("#elsewhere.shown", { timeout: 30000 });
  return {
    text: await page.textContent("#elsewhere-text"),
    button: await page.textContent("#play-here"),
    box: await page.locator("#play-here").boundingBox(),
  };
}

// Taps the notice's "play here" and waits for the game to run in this tab.
export async function playHere(page) {
  const box = await page.locator("#play-here").boundingBox();
  const reloaded = page.waitForEvent("load");  // playing here reloads the tab
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await reloaded;
  await page.waitForFunction(() => window.drift && window.drift.ready, null, { timeout: 60000 });
}

// Waits for the page's offline worker to be active (a minute at most).
export function workerReady(page) {
  return page.evaluate(() => Promise.race([
    navigator.serviceWorker.ready.then(() => true),
    new Promise((resolve) => setTimeout(() => resolve(false), 60000)),
  ]));
}

export function probe(page) {
  return page.evaluate(() => window.drift.probe());
}

// Waits until `test(state)` holds for the game's state; the last state is in the error.
export async function until(page, what, test, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  let state;
  for (;;) {
    state = await probe(page);
    if (test(state)) return state;
    if (Date.now() > end)
      throw new Error(`timed out waiting for ${what}; level ${state.level}, on screen: ` +
                      state.ui.map((u) => u.name).join(", "));
    await page.waitForTimeout(100);
  }
}

export function item(state, name) {
  return state.ui.find((u) => u.name === name);
}

// The centre of an element in the page's CSS pixels (the game reports buffer pixels from the
// bottom left).
export function centreOf(state, name) {
  const found = item(state, name);
  if (!found) throw new Error(`${name} is not on screen: ` + state.ui.map((u) => u.name).join(", "));
  const scale = state.pixelRatio;
  const [x, y, w, h] = found.rect;
  return { x: (x + w / 2) / scale, y: (state.screen[1] - (y + h / 2)) / scale };
}

export async function tapOn(page, state, name) {
  const at = centreOf(state, name);
  await page.touchscreen.tap(at.x, at.y);
}

// One finger from `from` to `to` in `steps` moves, a frame apart, as the browser's touch events.
export async function touchDrag(page, from, to, steps = 12) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  await send("touchStart", [{ x: from.x, y: from.y, id: 1 }]);
  for (let i = 1; i <= steps; ++i) {
    const x = from.x + ((to.x - from.x) * i) / steps;
    const y = from.y + ((to.y - from.y) * i) / steps;
    await send("touchMove", [{ x, y, id: 1 }]);
    await page.waitForTimeout(20);
  }
  await send("touchEnd", []);
  await cdp.detach();
}

// A screenshot kept in build-web/test-shots/, checked to be a picture: many colours, none of
// them covering nearly all of it (a blank or one-colour page fails).
export async function checkedShot(page, name) {
  fs.mkdirSync(SHOTS, { recursive: true });
  const file = path.join(SHOTS, name + ".png");
  const png = await page.screenshot({ path: file });
  const counted = await page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const counts = new Map();
    for (let i = 0; i < pixels.length; i += 4) {
      const key = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    return { colours: counts.size, commonest: Math.max(...counts.values()) / (pixels.length / 4),
             width: bitmap.width, height: bitmap.height };
  }, png.toString("base64"));
  return { file, ...counted };
}
