// The browser version's figures on this machine, in the phone-shaped headless Chromium with
// software WebGL: what the page downloads (compressed, as served), how long until its first
// frame, and frames per second with the frame's CPU time while level 1 runs, at the pixel ratio
// each run's 3D world was really drawn at (a slow device draws it smaller), with the median and
// the worst frame of each run (and which of its frames that was). A report, not a test: nothing
// here passes or fails on a number.
import { startGame, open, probe, until, item, tapOn } from "./page.mjs";

const RUNS = Number(process.argv[2] || 3);

const game = await startGame();
const { page, address } = game;
let downloaded = 0;
const files = [];
page.on("requestfinished", async (request) => {
  const sizes = await request.sizes();
  downloaded += sizes.responseBodySize + sizes.responseHeadersSize;
  files.push(`${request.url().replace(address, "")} ${sizes.responseBodySize}`);
});

await open(page, address + (process.env.DRIFT_PAGE_QUERY || ""));
const firstFrameMs = await page.evaluate(() => window.drift.firstFrameMs);
console.log(`download: ${(downloaded / 1e6).toFixed(2)} MB compressed (${files.join(", ")})`);
console.log(`first frame: ${Math.round(firstFrameMs)} ms after the page began loading`);

let state = await until(page, "the menu", (s) => item(s, "Play"));
const measured = [];
for (let run = 0; run < RUNS; ++run) {
  await tapOn(page, state, run === 0 ? "Play" : "Restart");
  await until(page, "the run", (s) => s.level === 1 && s.runner && item(s, "Steer"));
  // The first run is timed from its first frame: a hitch there (a sound decoded on its first
  // play, a shader built late) is what a player meets first. Later runs skip the half second in
  // which the level's first frames build shaders and glyphs.
  if (run > 0) await page.waitForTimeout(500);
  await page.evaluate(() => window.drift.resetTimings());
  const started = Date.now();
  state = await until(page, "the crash", (s) => item(s, "GameOver") || Date.now() - started > 8000,
                      60000);
  const t = state.timings;
  measured.push(t);
  console.log(`run ${run + 1}: ${t.frames} frames, ${t.fps.toFixed(1)} frames/s, ` +
              `frame CPU ${t.cpuMs.toFixed(2)} ms (drawing ${t.renderMs.toFixed(2)} ms, ` +
              `worst ${t.worstCpuMs.toFixed(1)} ms), frames ${t.medianFrameMs.toFixed(1)} ms ` +
              `median, ${t.worstFrameMs.toFixed(1)} ms worst (frame ${t.worstFrame + 1}), the ` +
              `world drawn at pixel ratio ` +
              `${t.pixelRatio.toFixed(2)} on average (${state.world.join("x")} at the end; the ` +
              `page ${state.screen.join("x")} at ${state.pixelRatio.toFixed(2)})`);
  // The frames from the level's load on, one by one: each one's real duration (since the one
  // before began) and its CPU time; "load" marks the frame the level loaded in.
  console.log(`  from the load: ` + state.sinceLoad.slice(0, 12).map((f) =>
    `${f.ms.toFixed(0)}/${f.cpuMs.toFixed(1)}${f.load ? " load" : ""}`).join(", ") +
    ` (ms / CPU ms)`);
  // The longest frames of the timed ones: which, how long, the CPU's part, the world's width.
  console.log(`  longest: ` + t.worstFrames.map((f) =>
    `#${f.frame + 1} ${f.ms.toFixed(0)}/${f.cpuMs.toFixed(1)} at ${f.worldWidth}`).join(", "));
  if (!item(state, "Restart")) state = await until(page, "the crash", (s) => item(s, "Restart"), 60000);
}
const frames = measured.reduce((n, t) => n + t.frames, 0);
const seconds = measured.reduce((n, t) => n + t.frames / Math.max(t.fps, 1e-9), 0);
const cpu = measured.reduce((n, t) => n + t.cpuMs * t.frames, 0) / frames;
const ratio = measured.reduce((n, t) => n + t.pixelRatio * t.frames, 0) / frames;
const device = state.devicePixelRatio;
console.log(`level 1: ${(frames / seconds).toFixed(1)} frames/s, frame CPU ${cpu.toFixed(2)} ms ` +
            `(412x915, the world drawn at pixel ratio ${ratio.toFixed(2)} on average, the page ` +
            `at ${state.pixelRatio.toFixed(2)} of the device's ${device.toFixed(2)}; software WebGL)`);
await game.close();
