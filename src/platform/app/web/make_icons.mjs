// Draws the game's home-screen icons: the runner seen from behind on the classic road, a coin
// ahead, under the classic sky. Usage: node make_icons.mjs OUT_DIR. Writes icon-192.png and
// icon-512.png (rounded corners, for the launcher as they are) and icon-maskable-192.png and
// icon-maskable-512.png (the picture to the edges, everything that matters inside the middle
// 80%, which a launcher may cut to any shape).
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

const SUPERSAMPLE = 4;  // samples per pixel along each axis, for smooth edges

function rgb(hex) {
  const n = parseInt(hex.slice(1), 16);
  return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
}

function mix(a, b, t) {
  return a.map((v, i) => v + (b[i] - v) * t);
}

const SKY_TOP = rgb("#4F86D9");
const SKY_HORIZON = rgb("#F3D9A8");
const GRASS = rgb("#3FA34D");
const GRASS_FAR = rgb("#7FBF6A");
const ROAD = rgb("#C7CFD8");
const ROAD_LINE = rgb("#E9ECEF");
const SEAM = rgb("#A9B3BF");
const COIN = rgb("#FFC83D");
const COIN_RIM = rgb("#D9941E");
const BODY = rgb("#F29926");
const BODY_SHADE = rgb("#C8711A");
const HEAD = rgb("#FFB35C");
const LEG = rgb("#2B3A4A");
const SHADOW = rgb("#7C8794");

const HORIZON = 0.5;

function insideEllipse(x, y, cx, cy, rx, ry) {
  const dx = (x - cx) / rx;
  const dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1;
}

function insideBox(x, y, x0, y0, x1, y1) {
  return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// A box with round ends of radius r (a capsule standing up when taller than wide).
function insideRoundBox(x, y, x0, y0, x1, y1, r) {
  const cx = Math.min(Math.max(x, x0 + r), x1 - r);
  const cy = Math.min(Math.max(y, y0 + r), y1 - r);
  return (x - cx) ** 2 + (y - cy) ** 2 <= r * r;
}

// The road narrows toward the horizon: its half width at height y.
function roadHalfWidth(y) {
  return 0.03 + ((y - HORIZON) / (1 - HORIZON)) * 0.42;
}

// The colour of the scene at (x, y), both 0..1 from the top left.
function scene(x, y) {
  if (y < HORIZON) return mix(SKY_TOP, SKY_HORIZON, Math.pow(y / HORIZON, 1.6));
  let colour = mix(GRASS_FAR, GRASS, Math.min(1, (y - HORIZON) / 0.2));
  const half = roadHalfWidth(y);
  if (Math.abs(x - 0.5) <= half) {
    colour = ROAD;
    // Seams across the road, closer together toward the horizon, and a line along it.
    const depth = 1 / (y - HORIZON + 0.02);
    if (depth % 2.2 < 0.25) colour = SEAM;
    if (Math.abs(x - 0.5) < half * 0.05) colour = ROAD_LINE;
  }
  // The coin ahead on the road.
  if (insideEllipse(x, y, 0.5, 0.57, 0.06, 0.06)) colour = COIN_RIM;
  if (insideEllipse(x, y, 0.5, 0.57, 0.044, 0.044)) colour = COIN;
  if (insideBox(x, y, 0.492, 0.545, 0.508, 0.595)) colour = COIN_RIM;
  // The runner, from behind: a shadow, legs mid-stride, a chunky body and a big head.
  if (insideEllipse(x, y, 0.5, 0.95, 0.14, 0.026)) colour = SHADOW;
  if (insideRoundBox(x, y, 0.43, 0.83, 0.48, 0.95, 0.025)) colour = LEG;
  if (insideRoundBox(x, y, 0.52, 0.81, 0.57, 0.91, 0.025)) colour = LEG;
  if (insideRoundBox(x, y, 0.35, 0.74, 0.4, 0.85, 0.025)) colour = BODY_SHADE;
  if (insideRoundBox(x, y, 0.6, 0.72, 0.65, 0.83, 0.025)) colour = BODY_SHADE;
  if (insideRoundBox(x, y, 0.39, 0.72, 0.61, 0.88, 0.06)) colour = BODY;
  if (insideEllipse(x, y, 0.5, 0.655, 0.095, 0.085)) colour = HEAD;
  if (insideEllipse(x, y, 0.47, 0.625, 0.03, 0.025)) colour = mix(HEAD, [255, 255, 255], 0.4);
  return colour;
}

// Rounded corners for the plain icon; the maskable one is drawn to the edges.
function cornerCoverage(x, y, radius) {
  const cx = Math.min(Math.max(x, radius), 1 - radius);
  const cy = Math.min(Math.max(y, radius), 1 - radius);
  return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius ? 1 : 0;
}

function draw(size, maskable) {
  const pixels = Buffer.alloc(size * size * 4);
  const n = SUPERSAMPLE * SUPERSAMPLE;
  for (let py = 0; py < size; ++py) {
    for (let px = 0; px < size; ++px) {
      const sum = [0, 0, 0];
      let alpha = 0;
      for (let s = 0; s < n; ++s) {
        const u = (px + ((s % SUPERSAMPLE) + 0.5) / SUPERSAMPLE) / size;
        const v = (py + (Math.floor(s / SUPERSAMPLE) + 0.5) / SUPERSAMPLE) / size;
        // The maskable picture is the same scene seen from a little farther, so the runner
        // and the coin sit inside the launcher's safe circle.
        const [x, y] = maskable ? [0.5 + (u - 0.5) * 1.25, 0.5 + (v - 0.5) * 1.25] : [u, v];
        const covered = maskable ? 1 : cornerCoverage(u, v, 0.18);
        if (!covered) continue;
        const c = scene(Math.min(Math.max(x, 0), 1), Math.min(Math.max(y, 0), 1));
        sum[0] += c[0];
        sum[1] += c[1];
        sum[2] += c[2];
        alpha += 1;
      }
      const at = (py * size + px) * 4;
      for (let i = 0; i < 3; ++i) pixels[at + i] = alpha ? Math.round(sum[i] / alpha) : 0;
      pixels[at + 3] = Math.round((255 * alpha) / n);
    }
  }
  return pixels;
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, "ascii"), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

// An 8-bit RGBA PNG, each row with filter 0.
function png(size, pixels) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bits per channel
  header[9] = 6;  // RGBA
  const rows = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; ++y)
    pixels.copy(rows, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", zlib.deflateSync(rows, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

const out = process.argv[2];
if (!out) {
  console.error("usage: node make_icons.mjs OUT_DIR");
  process.exit(2);
}
fs.mkdirSync(out, { recursive: true });
for (const size of [192, 512]) {
  fs.writeFileSync(path.join(out, `icon-${size}.png`), png(size, draw(size, false)));
  fs.writeFileSync(path.join(out, `icon-maskable-${size}.png`), png(size, draw(size, true)));
}
