// The offline worker: keeps one build of the game (the page, its scripts, the program, its data,
// the manifest and the icons) so the game opens and plays with no network at all.
//
// Each build has its own cache, filled whole and checked against the hashes below before the
// build is used; a file that does not match (the server was part way through an update) makes the
// installation fail, and the browser tries again at a later visit. The page is answered from the
// newest complete build; the scripts and data come under addresses that name their content, so
// a page only ever gets the files it was built with. The build before the newest is kept too,
// for a page that is still loading from it; older ones are deleted.
"use strict";

const BUILD = __DRIFT_BUILD__;
// [address relative to this worker, SHA-256 of the content]
const ENTRIES = __DRIFT_ENTRIES__;
const PREFIX = "drift-runner-";
const CACHE = PREFIX + BUILD;
const KEPT = "drift-runner-builds";  // the names of the complete builds, oldest first

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");
}

async function fetchChecked(address, hash) {
  const response = await fetch(address, { cache: "no-store" });
  if (!response.ok) throw new Error(`${address}: HTTP ${response.status}`);
  const body = await response.clone().arrayBuffer();
  const got = hex(await crypto.subtle.digest("SHA-256", body));
  if (got !== hash) throw new Error(`${address} is not this build's (the server has another)`);
  return response;
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    for (const [address, hash] of ENTRIES) {
      if (await cache.match(address)) continue;  // a retried installation keeps what it had
      await cache.put(address, await fetchChecked(address, hash));
    }
    await self.skipWaiting();
  })());
});

// The list of complete builds lives in a cache of its own, as one small JSON answer.
async function keptBuilds() {
  const cache = await caches.open(KEPT);
  const answer = await cache.match("builds.json");
  return { cache, builds: answer ? await answer.json() : [] };
}

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    const { cache, builds } = await keptBuilds();
    const kept = builds.filter((name) => name !== CACHE).slice(-1).concat([CACHE]);
    await cache.put("builds.json", new Response(JSON.stringify(kept)));
    for (const name of await caches.keys())
      if (name.startsWith(PREFIX) && name !== KEPT && !kept.includes(name)) await caches.delete(name);
    await self.clients.claim();
  })());
});

const SCOPE = new URL(self.registration.scope);
const KNOWN = new Set(ENTRIES.map(([address]) => new URL(address, SCOPE).href));

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== SCOPE.origin) return;
  if (request.mode === "navigate" && url.pathname === SCOPE.pathname) {
    // The page itself, whatever its query (?log, ?pixelRatio=...): this build's.
    event.respondWith(fromCache("./", request));
  } else if (KNOWN.has(url.href)) {
    event.respondWith(fromCache(url.href, request));
  } else if (url.searchParams.has("v")) {
    // A file of an older build, asked for by a page still loading from it.
    event.respondWith(caches.match(request).then((found) => found || fetch(request)));
  }
  // Anything else (the game's own downloads, files this build does not have) goes to the network.
});

async function fromCache(address, request) {
  const cache = await caches.open(CACHE);
  return (await cache.match(address)) || fetch(request);
}
