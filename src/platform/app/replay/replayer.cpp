/*
 * Feeds recorded events and time steps into a game, one frame at a time. Replayer::frame applies a
 * frame's events against the layout the previous frame left, steps the game, then rebuilds the
 * layout for the next one. Input chunks and whole recordings both go through it. A Playback needs
 * open() to succeed before its first playNext().
 */
#include "platform/app/replay/replayer.h"

#include "platform/app/replay/courses.h"
#include "platform/prefs/prefs.h"

namespace platform::replay {

Replayer::Replayer(game::Game& game, SimulatedRewardedVideo& ads, std::uint64_t seed,
                   const std::optional<Resume>& resume)
    : game_(game), engine_(game.engine()), driver_(engine_, ads) {
    seedEachOpening(engine_, seed, resume ? resume->levelLoads : 0);
    if (!resume) return;
    engine_.restoreTime(resume->clock);
    engine_.input().placePointer(resume->pointer);
    InputEvent steer;
    steer.kind = InputEvent::Kind::Steer;
    steer.steer = resume->steer;
    driver_.apply(steer, layout_);
}

void Replayer::frame(std::uint32_t milliseconds, std::span<const InputEvent> events) {
    for (const InputEvent& e : events) driver_.apply(e, layout_);
    const double seconds = milliseconds / 1000.0;
    driver_.beforeFrame(seconds, layout_);
    game_.frame(seconds);
    layout_.build(engine_, engine_.screenSize());
}

void Replayer::play(const InputChunk& chunk) {
    // `next` only moves forward, so events must be sorted by frame: one numbered below the current
    // frame would hold back all after it. With events of frames 0, 0 and 2, three frames get 2, 0
    // and 1 events.
    std::size_t next = 0;
    for (std::size_t f = 0; f < chunk.frameMilliseconds.size(); ++f) {
        const std::size_t first = next;
        while (next < chunk.events.size() && chunk.events[next].frame == f) ++next;
        frame(chunk.frameMilliseconds[f],
              std::span<const InputEvent>(chunk.events.data() + first, next - first));
    }
}

void writePrefs(Engine& engine, const std::vector<PrefsEntry>& entries) {
    for (const auto& [key, value] : entries) {
        if (value.type == PrefValue::Type::Int)
            engine.prefs().setInt(key, value.i);
        else
            engine.prefs().setFloat(key, value.f);
    }
}

// The replayer is built from recording_, as the parameter has been moved from by then; this relies
// on recording_ being declared before replayer_.
Playback::Playback(game::Game& game, SimulatedRewardedVideo& ads, Recording recording)
    : game_(game),
      recording_(std::move(recording)),
      replayer_(game, ads, recording_.seed, recording_.resume) {}

bool Playback::open(std::string& error) {
    Engine& engine = game_.engine();
    // Screen size and store values go in before the level opens, so its opening already finds
    // them.
    engine.setScreenSize(recording_.screen);
    writePrefs(engine, recording_.prefs);
    return engine.loadLevelNow(recording_.level, &error);
}

double Playback::nextStep() const {
    return done() ? 0 : recording_.frameMilliseconds[next_] / 1000.0;
}

void Playback::playNext() {
    if (done()) return;
    const std::size_t first = nextEvent_;
    const auto& events = recording_.events;
    while (nextEvent_ < events.size() && events[nextEvent_].frame == next_) ++nextEvent_;
    replayer_.frame(recording_.frameMilliseconds[next_],
                    std::span<const InputEvent>(events.data() + first, nextEvent_ - first));
    ++next_;
}

}  // namespace platform::replay
