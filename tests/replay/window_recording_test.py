#!/usr/bin/env python3
"""A game played in the window under a virtual display with scripted input (xdotool), recorded
with `runner play --record`, and played again by `runner sim`: the replay must end where the
window ended, with the same store (score, money, records, every key).

    window_recording_test.py RUNNER EMPTY_LEVEL

Skipped (status 77) where xvfb-run or xdotool cannot be found."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
RUNNER, EMPTY_LEVEL = sys.argv[1], sys.argv[2]

# Where the buttons of the 540x960 window are (window points from the top left).
PLAY = (270, 360)
SLIDER_Y = 880
CONTINUE = (270, 792)
VIDEO_CLOSE = (435, 58)
RESTART = (270, 572)

DRIVER = r"""
set -u
"$RUNNER" play --save-dir "$DIR/save" --size 540x960 --seed 7 --record "$DIR/game.json" \
    > "$DIR/play.out" 2> "$DIR/play.err" &
pid=$!
for i in $(seq 1 200); do
  win=$(xdotool search --name "Drift Runner" 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { kill $pid; echo "no window appeared" >&2; exit 3; }
# Waits up to $2 seconds for the game's log to hold the text $1.
wait_log() {
  for i in $(seq 1 $(( $2 * 10 ))); do
    grep -q "$1" "$DIR/save/drift-runner.log" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
click() { xdotool mousemove --window $win $1 $2 click 1; }
wait_log "first frame shown" 30
sleep 1
click PLAY_X PLAY_Y
sleep 1.5
xdotool keydown Right; sleep 0.4; xdotool keyup Right
sleep 0.3
xdotool keydown Left; sleep 0.6; xdotool keyup Left
xdotool mousemove --window $win 270 SLIDER_Y mousedown 1
for x in 290 320 340 300 250 230 270; do xdotool mousemove --window $win $x SLIDER_Y; sleep 0.08; done
xdotool mouseup 1
# The end screen's restart button sets the videos up as it appears: the run has ended.
wait_log "initialised with game id" 60 || echo "the run did not end in time" >&2
sleep 1.5
click CONTINUE_X CONTINUE_Y
sleep 1.5
click CLOSE_X CLOSE_Y
sleep 1
xdotool keydown Left; sleep 0.3; xdotool keyup Left
sleep 4
click RESTART_X RESTART_Y
sleep 2
kill -TERM $pid
wait $pid
"""


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, timeout=300, **kw)


def store_of(save_dir, scratch):
    """The store a save folder holds, read by opening a level that writes nothing."""
    probe = os.path.join(scratch, "probe.json")
    with open(probe, "w") as f:
        json.dump({"levelFile": os.path.relpath(EMPTY_LEVEL, scratch), "steps": []}, f)
    r = run([RUNNER, "sim", probe, "--save-dir", save_dir])
    assert r.returncode == 0, r.stderr
    return json.loads(r.stdout)["prefs"]


def main():
    if not shutil.which("xvfb-run") or not shutil.which("xdotool"):
        print("xvfb-run or xdotool is missing")
        return SKIP
    scratch = tempfile.mkdtemp(prefix="window-recording-")
    save = os.path.join(scratch, "save")
    # The player's store before the game: money to start with, and the pause control unlocked.
    seed_store = os.path.join(scratch, "store.json")
    with open(seed_store, "w") as f:
        json.dump({"levelFile": os.path.relpath(EMPTY_LEVEL, scratch),
                   "prefs": {"money": 250, "destroyermusic": 1, "maxblock": 50.0}, "steps": []}, f)
    r = run([RUNNER, "sim", seed_store, "--save-dir", save])
    assert r.returncode == 0, r.stderr

    script = DRIVER
    for name, (x, y) in {"PLAY": PLAY, "CONTINUE": CONTINUE, "CLOSE": VIDEO_CLOSE,
                         "RESTART": RESTART}.items():
        script = script.replace(name + "_X", str(x)).replace(name + "_Y", str(y))
    script = script.replace("SLIDER_Y", str(SLIDER_Y))
    env = dict(os.environ, RUNNER=RUNNER, DIR=scratch, WAYLAND_DISPLAY="",
               ASAN_OPTIONS="detect_leaks=0")
    r = run(["xvfb-run", "-a", "-s", "-screen 0 1024x1024x24", "bash", "-c", script], env=env)
    print(r.stdout, r.stderr)
    assert r.returncode == 0, "the window session failed"
    recording = os.path.join(scratch, "game.json")
    assert os.path.exists(recording), open(os.path.join(scratch, "play.err")).read()
    window_store = store_of(save, scratch)

    r = run([RUNNER, "sim", recording, "--out", os.path.join(scratch, "replay.json")])
    assert r.returncode == 0, "the replay did not end where the window did:\n" + r.stderr
    replay = json.loads(r.stdout)
    print("recording: %d bytes, %d frames" % (os.path.getsize(recording), replay["frames"]))
    print("window store:", json.dumps(window_store, sort_keys=True))

    # The window's own store, not the recorder's notes, is the measure.
    assert replay["prefs"] == window_store, (
        "replay and window differ:\n" + json.dumps(replay["prefs"], sort_keys=True))
    assert replay["level"] == 1
    assert window_store["money"] > 250, "the run paid nothing: did it end?"
    assert window_store["maxblock"] > 50.0, "the run set no record"
    assert "game id" in " ".join(replay["log"])
    # The recording began from the store as the window found it.
    with open(recording) as f:
        start = json.load(f)
    assert start["prefs"]["money"] == 250 and start["recorded"]["by"] == "window"
    if not os.environ.get("KEEP"): shutil.rmtree(scratch)
    return 0


if __name__ == "__main__":
    sys.exit(main())
