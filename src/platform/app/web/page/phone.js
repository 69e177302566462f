// The phone's own side of the page: the screen kept awake while a run goes on, and the first tap
// asking for the full screen in portrait. Each is only asked for where the browser has it, and a
// refusal changes nothing about the game.
"use strict";
(function () {
  let wanted = false;
  let sentinel = null;
  let asking = false;
  let refusalSaid = false;

  function say(text) {
    if (!refusalSaid) console.log("[web] " + text);
    refusalSaid = true;
  }

  // The browser lets the lock go by itself when the tab is hidden; it is asked for again when
  // the tab shows, if the game still wants it then.
  async function acquire() {
    if (!wanted || sentinel || asking || document.hidden || !navigator.wakeLock) return;
    asking = true;
    try {
      const got = await navigator.wakeLock.request("screen");
      got.addEventListener("release", function () {
        if (sentinel === got) sentinel = null;
      });
      sentinel = got;
      if (!wanted) release();
    } catch (e) {
      say("the screen may dim during a run: " + e.message);
    } finally {
      asking = false;
    }
  }

  function release() {
    const held = sentinel;
    sentinel = null;
    if (held) held.release().catch(function () {});
  }

  document.addEventListener("visibilitychange", function () {
    if (document.hidden) release();
    else acquire();
  });

  // The first tap asks for the full screen and, in it, a portrait lock. The request comes after
  // the game has taken the tap (the bubbling phase, on the window), so it cannot move what the
  // finger pressed; an installed app already has its own window and is left as it is.
  function standalone() {
    return window.matchMedia && (matchMedia("(display-mode: fullscreen)").matches ||
                                 matchMedia("(display-mode: standalone)").matches);
  }

  function onFirstTap() {
    window.removeEventListener("touchend", onFirstTap);
    window.removeEventListener("click", onFirstTap);
    const root = document.documentElement;
    if (standalone() || document.fullscreenElement || !root.requestFullscreen) return;
    root.requestFullscreen({ navigationUI: "hide" }).then(function () {
      if (screen.orientation && screen.orientation.lock)
        return screen.orientation.lock("portrait").catch(function () {});
      return undefined;
    }).catch(function (e) {
      console.log("[web] no full screen: " + e.message);
    });
  }
  window.addEventListener("touchend", onFirstTap);
  window.addEventListener("click", onFirstTap);

  window.driftPhone = {
    // The game asks for this as a run starts or resumes, and lets it go in menus and pauses.
    keepAwake: function (on) {
      wanted = on;
      if (on) acquire();
      else release();
    },
    // Whether the game wants the screen awake now, and whether the browser granted it.
    wanted: function () { return wanted; },
    awake: function () { return sentinel !== null; },
  };
})();
