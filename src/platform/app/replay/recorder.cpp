/*
 * Keeps input events and frame steps in `kept_` while the game is played, so that a recording can
 * be cut from them later. Input is stamped with `frames_`, the number of the frame about to run;
 * frame() then rounds the real time, runs the game and counts up. The callback set in the
 * constructor notes the state at a level opening, and from() cuts the kept data there and
 * renumbers it from zero. Unless the whole game is wanted, an opening also drops what came before
 * it.
 */
#include "platform/app/replay/recorder.h"

#include <algorithm>
#include <cmath>

#include "platform/app/replay/courses.h"
#include "platform/prefs/prefs.h"

namespace platform::replay {

Recorder::Recorder(game::Game& game, SimulatedRewardedVideo& ads, Options options)
    : game_(game),
      engine_(game.engine()),
      ads_(ads),
      options_(std::move(options)),
      driver_(engine_, ads) {
    seedEachOpening(engine_, options_.seed, 0,
                    [this](int level, std::uint64_t loads) { opening(level, loads); });
}

void Recorder::opening(int level, std::uint64_t loads) {
    Opening o;
    o.frame = frames_;
    o.level = level;
    o.resume.clock = engine_.time();
    o.resume.levelLoads = loads;
    // An opening within a frame takes the pointer as the previous frame left it, because this
    // frame's events are kept and move it again in a replay.
    o.resume.pointer = pointerAfterFrame_;
    o.resume.steer = driver_.steer();
    o.screen = engine_.screenSize();
    o.prefs = engine_.prefs().all();
    if (loads == 0) first_ = o;
    last_ = std::move(o);
    if (!options_.wholeGame) forgetBefore(last_.frame);
}

void Recorder::forgetBefore(std::uint64_t frame) {
    if (frame <= base_) return;
    auto& ms = kept_.frameMilliseconds;
    // When the level opens inside game_.frame(), step() has already added this frame's time, so
    // the list is one longer than `frame - base_` and the opening's own step stays.
    ms.erase(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(
                                          std::min<std::uint64_t>(frame - base_, ms.size())));
    std::erase_if(kept_.events, [&](const InputEvent& e) { return e.frame < frame; });
    std::erase_if(kept_.checks, [&](const Checkpoint& c) { return c.afterFrame <= frame; });
    base_ = frame;
}

void Recorder::record(InputEvent e, const UiLayout& layout) {
    e.frame = frames_;
    kept_.events.push_back(e);
    driver_.apply(e, layout);
}

void Recorder::pointer(InputEvent::Kind phase, Vec2 at, bool touch, const UiLayout& layout) {
    InputEvent e;
    // Snapped before it is applied as well as kept, so the live game acts on the very position a
    // replay reads.
    e.at = snapToEighth(at);
    // While a video shows it takes the pointer: a lift on its close button skips it, and nothing
    // reaches the game.
    if (ads_.isShowing()) {
        if (phase != InputEvent::Kind::Up || !options_.closesVideo ||
            !options_.closesVideo(e.at, engine_.screenSize()))
            return;
        e.kind = InputEvent::Kind::Video;
        e.video = AdResult::Skipped;
    } else {
        e.kind = phase;
        e.touch = touch;
    }
    record(e, layout);
}

void Recorder::leave(const UiLayout& layout) {
    record({.kind = InputEvent::Kind::Leave}, layout);
}

void Recorder::cancel(const UiLayout& layout) {
    record({.kind = InputEvent::Kind::Cancel}, layout);
}

void Recorder::back(bool down) {
    record({.kind = InputEvent::Kind::Back, .down = down}, noLayout_);
}

// Real time in whole milliseconds, the rest carried to the next frame; a stall longer than a
// recording's longest step is cut short and its rest dropped.
double Recorder::step(double realSeconds) {
    carry_ += std::isfinite(realSeconds) && realSeconds > 0 ? realSeconds : 0;
    // At 60 frames a second the steps come out as 17, 16, 17 ms: 16.67 rounds to 17 and carries
    // -0.33, the next 16.33 gives 16 and carries 0.33, the third is 17 even. The lower bound makes
    // a frame of no time last 1 ms, which the negative carry takes back later.
    const double ms = std::clamp(std::round(carry_ * 1000), 1.0, double(kMaxFrameMilliseconds));
    carry_ = std::clamp(carry_ - ms / 1000, -0.5, 0.5);
    kept_.frameMilliseconds.push_back(static_cast<std::uint32_t>(ms));
    return ms / 1000;
}

void Recorder::frame(double realSeconds, Vec2 screen, int steer, const UiLayout& layout) {
    if (screen != engine_.screenSize())
        record({.kind = InputEvent::Kind::Screen, .at = screen}, noLayout_);
    if (steer != driver_.steer())
        record({.kind = InputEvent::Kind::Steer, .steer = steer}, noLayout_);
    const double seconds = step(realSeconds);
    driver_.beforeFrame(seconds, layout);
    const bool videoBefore = ads_.isShowing();
    game_.frame(seconds);
    // The video's own clock ended it in this frame: a replay ends it at the same moment.
    if (videoBefore && !ads_.isShowing())
        kept_.events.push_back(
            {.frame = frames_, .kind = InputEvent::Kind::Video, .video = AdResult::Finished});
    ++frames_;
    pointerAfterFrame_ = engine_.input().pointerPosition();
    if (engine_.levelIndex() != level_) {
        // The first level seen is no change, so it gets no check; `frames_` already counts the
        // frame just run.
        if (level_ >= 0) kept_.checks.push_back({frames_, engine_.levelIndex(), {}});
        level_ = engine_.levelIndex();
    }
}

Recording Recorder::from(const Opening& start) const {
    Recording r;
    r.by = options_.by;
    r.seed = options_.seed;
    r.level = start.level;
    r.language = game_.device().systemLanguage();
    r.screen = start.screen;
    if (start.frame > 0 || start.resume.levelLoads > 0) r.resume = start.resume;
    r.prefs = start.prefs;
    // `start` must not lie before `base_`, as the subtraction is unsigned; `last_` meets this, and
    // `first_` does while the whole game is kept.
    const std::uint64_t skip = start.frame - base_;
    r.frameMilliseconds.assign(kept_.frameMilliseconds.begin() + static_cast<std::ptrdiff_t>(skip),
                               kept_.frameMilliseconds.end());
    for (InputEvent e : kept_.events)
        if (e.frame >= start.frame && e.frame < frames_) {
            e.frame -= start.frame;
            r.events.push_back(e);
        }
    // The opening's own frame shows the level the recording starts with: nothing to check.
    for (Checkpoint c : kept_.checks)
        if (c.afterFrame > start.frame + 1 && c.afterFrame < frames_) {
            c.afterFrame -= start.frame;
            r.checks.push_back(c);
        }
    r.checks.push_back({r.frames(), engine_.levelIndex(), engine_.prefs().all()});
    return r;
}

Recording Recorder::wholeGame() const {
    return from(first_);
}

Recording Recorder::sinceOpening() const {
    return from(last_);
}

}  // namespace platform::replay
