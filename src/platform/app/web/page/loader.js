// Loads the game into the page: the offline worker, the progress of the download, the browser's
// back as the game's back key, the storage asked to be kept, and window.drift for the console and
// the tests. The game itself is loaded only once this tab owns the store (tabs.js).
"use strict";
(function () {
  const statusBox = document.getElementById("status");
  const message = document.getElementById("message");
  const fill = document.getElementById("fill");
  const canvas = document.getElementById("canvas");

  function fail(text) {
    statusBox.className = "failed";
    statusBox.style.display = "";
    message.textContent = text;
    fill.parentNode.style.display = "none";
  }

  // A trial context would cost the first frame a good part of a second in software WebGL; the
  // game itself says so when it cannot have one.
  if (typeof WebAssembly !== "object" || typeof WebGL2RenderingContext !== "function") {
    fail("This browser cannot run the game: it needs WebAssembly and WebGL 2.");
    return;
  }

  // The game's store is in this site's storage; ask the browser not to clear it under pressure.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then(function (kept) {
      console.log("[web] storage kept under pressure: " + kept);
    }, function () {});
  }

  // The offline worker (sw.js) keeps this build for the next visit; where the browser has none
  // (or the page is not on https or this machine), the game simply needs the network each time.
  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js", { updateViaCache: "none" }).catch(function (e) {
      console.log("[web] no offline copy: " + e.message);
    });
  }

  // Each file by the address that names its content (see stamp_site.mjs).
  function versioned(name) {
    const files = window.driftFiles || {};
    return files[name] ? name + "?v=" + files[name] : name;
  }

  window.driftPageReady = function () {
    statusBox.style.display = "none";
    window.drift.firstFrameMs = performance.now();
    window.drift.ready = true;
  };
  window.driftPageFailed = fail;

  window.drift = {
    ready: false,
    firstFrameMs: null,  // since the page began loading
    // The game's state as JSON (see web_probe.h), parsed.
    probe: function () {
      return JSON.parse(Module.UTF8ToString(Module._drift_probe()));
    },
    // "running" once the browser lets the game's sound play ("suspended" before the first tap).
    audioState: function () { return window.driftAudioState ? window.driftAudioState() : "none"; },
    // The game's log lines so far (the newest last).
    log: function () { return Module.UTF8ToString(Module._drift_log()); },
    resetTimings: function () { Module._drift_reset_timings(); },
    // The game's own downloader: an id, then its state as the game polls it.
    download: function (url) {
      const text = Module._malloc(url.length * 4 + 1);
      Module.stringToUTF8(url, text, url.length * 4 + 1);
      const id = Module._drift_download_start(text);
      Module._free(text);
      return id;
    },
    downloadState: function (id) {
      return JSON.parse(Module.UTF8ToString(Module._drift_download_poll(id)));
    },
    // With ?record in the address: the game so far as a scenario for `runner sim`.
    recording: function () { return Module.UTF8ToString(Module._drift_recording()); },
    // ... and saved as a download, as the page's "Save recording" button does.
    saveRecording: function () {
      const blob = new Blob([window.drift.recording()], { type: "application/json" });
      const link = document.createElement("a");
      link.href = URL.createObjectURL(blob);
      link.download = "drift-runner-recording.json";
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
    },
  };

  // A recording game says so, and offers its recording as a download at any time: a small
  // button at the left edge halfway down, clear of the runner, the slider and the menu's buttons.
  if (new URLSearchParams(window.location.search).has("record")) {
    const save = document.createElement("button");
    save.id = "save-recording";
    save.textContent = "\u2913";
    save.title = "Save recording";
    save.setAttribute("aria-label", "Save recording");
    save.style.cssText = "position: fixed; left: 4px; top: calc(50% - 24px); width: 48px; " +
        "height: 48px; font: 24px sans-serif; color: #e8f0f4; " +
        "background: rgba(150, 30, 40, 0.85); border: 0; border-radius: 10px; z-index: 2;";
    save.addEventListener("click", function () { window.drift.saveRecording(); });
    document.body.appendChild(save);
  }

  // The browser's back (and a phone's back gesture) steps back through history: the page keeps
  // one entry of its own pushed, and each step back onto the one below is the game's back key.
  function keepBackEntry() { history.pushState({ drift: true }, ""); }
  window.addEventListener("popstate", function () {
    if (Module._drift_back) Module._drift_back();
    keepBackEntry();
  });

  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) {
      // emscripten reports "Downloading data... (loaded/total)".
      const m = text.match(/\((\d+(\.\d+)?)\/(\d+)\)/);
      if (m) fill.style.width = Math.round(100 * Number(m[1]) / Number(m[3])) + "%";
    },
    locateFile: function (name) { return versioned(name); },
    onRuntimeInitialized: function () { keepBackEntry(); },
    // The store may have been taken over while the game was loading.
    postRun: [function () { if (!window.driftTabs.owned()) lose(); }],
    onAbort: function (what) { fail("The game stopped: " + what); },
  };
  canvas.addEventListener("webglcontextlost", function (e) {
    e.preventDefault();
    fail("The graphics were lost; reload the page to go on.");
  });

  function play() {
    const script = document.createElement("script");
    script.src = versioned("runner.js");
    script.onerror = function () { fail("The game could not be downloaded."); };
    document.body.appendChild(script);
  }

  // Another tab took the store over: the game saves and stops here for good.
  function lose() {
    if (Module._drift_store_released) Module._drift_store_released();
    canvas.style.visibility = "hidden";
  }

  window.driftTabs.start(play, lose);
})();
