// Puts one build's site together: the page, which names each script and data file by its content
// (runner.wasm?v=3f2a...), and the offline worker, which lists every file of the build with the
// hash of its content. A page therefore only ever loads the files it was built with, and a new
// build is a new worker, which the browser installs beside the old one.
// Usage: node stamp_site.mjs SITE_DIR PAGE_DIR TEXT_DIR
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";

// Loaded by the page's scripts once it runs; they must match one another.
const CODE = ["loader.js", "tabs.js", "phone.js", "runner.js", "runner.wasm", "runner.data"];
// Named by the manifest and the page by their plain names (their content does not have to match
// the code's).
const PLAIN = ["manifest.webmanifest", "icon-192.png", "icon-512.png", "icon-maskable-192.png",
               "icon-maskable-512.png"];
// The languages in the order of the game's "lang" key.
const LANGUAGES = ["en", "ru", "de", "zh", "fr", "es", "ja", "it"];

const [site, pageDir, textDir] = process.argv.slice(2);
if (!site || !pageDir || !textDir) {
  console.error("usage: node stamp_site.mjs SITE_DIR PAGE_DIR TEXT_DIR");
  process.exit(2);
}

function hashOf(name) {
  const bytes = fs.readFileSync(path.join(site, name));
  return crypto.createHash("sha256").update(bytes).digest("hex");
}

function fill(template, values) {
  return template.replace(/__DRIFT_([A-Z]+)__/g, (whole, key) => {
    if (!(key in values)) throw new Error(`${template.slice(0, 40)}...: nothing for ${whole}`);
    return values[key];
  });
}

// The page's own texts ("web.*") in every language, so the page can speak before the game runs.
function pageTexts() {
  const texts = {};
  for (const language of LANGUAGES) {
    const all = JSON.parse(fs.readFileSync(path.join(textDir, language + ".json"), "utf8"));
    texts[language] = Object.fromEntries(Object.entries(all).filter(([k]) => k.startsWith("web.")));
  }
  return texts;
}

for (const name of ["loader.js", "tabs.js", "phone.js", "manifest.webmanifest"])
  fs.copyFileSync(path.join(pageDir, name), path.join(site, name));

const hashes = {};
for (const name of [...CODE, ...PLAIN]) hashes[name] = hashOf(name);
const versioned = Object.fromEntries(CODE.map((name) => [name, hashes[name].slice(0, 16)]));

const page = fill(fs.readFileSync(path.join(pageDir, "index.html"), "utf8"), {
  FILES: JSON.stringify(versioned),
  TEXTS: JSON.stringify(pageTexts()),
  LOADER: versioned["loader.js"],
  TABS: versioned["tabs.js"],
  PHONE: versioned["phone.js"],
});
fs.writeFileSync(path.join(site, "index.html"), page);
hashes["index.html"] = hashOf("index.html");

// The worker's list: each file by the address the page asks for, with the hash of its content.
const entries = [["./", hashes["index.html"]], ["index.html", hashes["index.html"]]];
for (const name of CODE) entries.push([`${name}?v=${versioned[name]}`, hashes[name]]);
for (const name of PLAIN) entries.push([name, hashes[name]]);
const build = crypto.createHash("sha256").update(JSON.stringify(entries)).digest("hex").slice(0, 16);
const worker = fill(fs.readFileSync(path.join(pageDir, "sw.js"), "utf8"), {
  BUILD: JSON.stringify(build),
  ENTRIES: JSON.stringify(entries, null, 1),
});
fs.writeFileSync(path.join(site, "sw.js"), worker);
