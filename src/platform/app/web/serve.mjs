// Serves the built page (build-web/site) on 127.0.0.1 with the right types and gzip, the way a
// web server would give it to a phone. Usage: node serve.mjs SITE_DIR [PORT] (PORT 0: any free
// port). Prints "serving http://127.0.0.1:PORT/" once it listens.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
};

// Compressed once per file version, then kept; the site is compressed before the server
// answers, so the first visit does not wait on it.
const gzipped = new Map();

function gzipOf(file, stat) {
  const key = file + ":" + stat.mtimeMs + ":" + stat.size;
  if (!gzipped.has(key)) gzipped.set(key, zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
  return gzipped.get(key);
}

function compressSite(site) {
  for (const name of fs.readdirSync(site)) {
    const file = path.join(site, name);
    const stat = fs.statSync(file);
    if (stat.isFile() && TYPES[path.extname(file)]) gzipOf(file, stat);
  }
}

// Only files right in the site folder, by their plain names: nothing above or beside it.
function fileFor(site, url) {
  const name = decodeURIComponent(new URL(url, "http://x").pathname).replace(/^\/+/, "") || "index.html";
  if (!/^[A-Za-z0-9._-]+$/.test(name) || name.startsWith(".")) return null;
  const file = path.join(site, name);
  return TYPES[path.extname(file)] ? file : null;
}

export function serve(site, port = 0) {
  compressSite(site);
  const server = http.createServer((request, response) => {
    let file = null;
    try {
      file = fileFor(site, request.url);
    } catch {
      file = null;
    }
    let stat = null;
    try {
      stat = file && fs.statSync(file);
    } catch {
      stat = null;
    }
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    if (!stat || !stat.isFile()) {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    // no-cache: the browser asks again each time (and the offline worker checks for a new
    // build at each visit); the worker keeps its own copy for when there is no network.
    const headers = { "Content-Type": TYPES[path.extname(file)], "Cache-Control": "no-cache" };
    let body;
    if (/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
      body = gzipOf(file, stat);
      headers["Content-Encoding"] = "gzip";
    } else {
      body = fs.readFileSync(file);
    }
    headers["Content-Length"] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === "HEAD" ? undefined : body);
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const site = path.resolve(process.argv[2] || "build-web/site");
  if (!fs.existsSync(path.join(site, "index.html"))) {
    console.error(`no page in ${site}: build it first (./run web --build-only)`);
    process.exit(2);
  }
  const port = Number(process.argv[3] || 8080);
  serve(site, port).then(
    (server) => console.log(`serving http://127.0.0.1:${server.address().port}/ (Ctrl-C stops)`),
    (error) => {
      console.error(`cannot serve on 127.0.0.1:${port}: ${error.message}`);
      process.exit(1);
    },
  );
}
