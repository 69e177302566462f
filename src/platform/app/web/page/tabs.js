// One tab at a time plays and owns the game's store. The owner holds a Web Lock for as long as
// it plays; a tab opened while another holds it does not load the game at all: it says the game
// is open elsewhere and offers to play here. Playing here takes the lock over (steal): the old
// owner saves, stops and says the same, then tells the new one over a BroadcastChannel that the
// store is all written, and only then does the new one load the game and read the store. So no
// tab ever writes over what another saved, and a reload of either shows everything both earned.
"use strict";
(function () {
  const LOCK = "drift-runner.store";
  const TAKE = "drift-runner.take";  // sessionStorage: "play here" was tapped before the reload
  const HANDOVER_WAIT_MS = 1500;  // for a tab frozen in the background, which cannot answer
  const LANGUAGES = ["en", "ru", "de", "zh", "fr", "es", "ja", "it"];
  const channel = typeof BroadcastChannel === "function" ? new BroadcastChannel(LOCK) : null;
  let owned = false;
  let onLost = null;

  // The player's language: the game's own choice where it was saved, else the browser's.
  function language() {
    try {
      const saved = JSON.parse(localStorage.getItem("drift-runner.prefs") || "null");
      const lang = saved && saved.prefs && saved.prefs.lang;
      if (Array.isArray(lang) && LANGUAGES[lang[1]]) return LANGUAGES[lang[1]];
    } catch (e) {
      // Unreadable or refused storage: the browser's language below.
    }
    const browser = (navigator.language || "en").slice(0, 2).toLowerCase();
    return LANGUAGES.includes(browser) ? browser : "en";
  }

  function text(key) {
    const texts = window.driftTexts || {};
    return (texts[language()] || {})[key] || (texts.en || {})[key] || key;
  }

  function showElsewhere() {
    document.getElementById("status").style.display = "none";
    document.getElementById("elsewhere-text").textContent = text("web.elsewhere");
    const button = document.getElementById("play-here");
    button.textContent = text("web.play_here");
    button.onclick = function () {
      button.disabled = true;
      sessionStorage.setItem(TAKE, "1");
      location.reload();
    };
    document.getElementById("elsewhere").className = "shown";
  }

  // Another tab took the store: this one has saved and stopped before it says so.
  function lost() {
    owned = false;
    if (onLost) onLost();
    showElsewhere();
    if (channel) channel.postMessage("released");
  }

  // Waits for the tab the store was taken from to say it has saved (or for a while, if it
  // cannot: a tab gone or frozen has nothing unsaved).
  function handedOver() {
    return new Promise(function (resolve) {
      if (!channel) return resolve();
      const timer = setTimeout(done, HANDOVER_WAIT_MS);
      function done() {
        clearTimeout(timer);
        channel.removeEventListener("message", onMessage);
        resolve();
      }
      function onMessage(e) {
        if (e.data === "released") done();
      }
      channel.addEventListener("message", onMessage);
    });
  }

  function request(options, waited, play) {
    navigator.locks.request(LOCK, options, function (lock) {
      if (!lock) {
        showElsewhere();
        return undefined;
      }
      owned = true;
      waited.then(play);
      return new Promise(function () {});  // held until the page goes or the lock is taken
    }).catch(function (e) {
      if (owned) lost();
      else console.warn("[web] the store's lock: " + e);
    });
  }

  window.driftTabs = {
    owned: function () { return owned; },
    // Calls `play` once this tab owns the store; `lose` when another tab takes it over.
    start: function (play, lose) {
      onLost = lose;
      if (!navigator.locks) {
        console.log("[web] this browser has no Web Locks: two tabs of the game would share the store");
        owned = true;
        play();
        return;
      }
      const take = sessionStorage.getItem(TAKE) === "1";
      sessionStorage.removeItem(TAKE);
      if (!take) {
        request({ ifAvailable: true }, Promise.resolve(), play);
        return;
      }
      // Taking over: wait for the owner's word only when there is an owner.
      navigator.locks.query().then(function (state) {
        const held = state.held.some(function (l) { return l.name === LOCK; });
        request({ steal: true }, held ? handedOver() : Promise.resolve(), play);
      }, function () { request({ steal: true }, handedOver(), play); });
    },
  };
})();
