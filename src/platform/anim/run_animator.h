#pragma once
// The procedural run cycle of characters, worked out from how a character's object moves: no
// animation data, so every character built on the common rig (parts named ArmLeft, ArmRight,
// LegLeft and LegRight) runs the same way. Legs and arms swing opposite each other at a stride
// rate that follows the pace, the body bobs twice a stride and leans into turns; a character
// hidden while it runs (a crash) tumbles and bursts for a moment, on the real clock, so that
// the crash plays out behind an end screen that stops the game's. Plain data
// and arithmetic, so the poses are tested headless; the renderer applies them to the parts.
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "platform/base/math.h"

namespace platform::anim {

inline constexpr float kBasePace = 3.8f;           // units per game second: the run's own pace
inline constexpr float kStridesAtBasePace = 2.5f;  // strides per game second at that pace
inline constexpr float kMaxStrides = 6.0f;         // however fast a flight goes
inline constexpr float kMaxSwing = 0.65f;          // radians, of the legs; arms swing a little more
inline constexpr float kArmSwingRatio = 1.2f;
inline constexpr float kMaxBob = 0.06f;   // model units, twice a stride
inline constexpr float kMaxBank = 0.35f;  // radians, into a turn
inline constexpr float kCrashSeconds = 1.1f;

// Which part of the rig a model part is, from its name.
enum class Limb { None, ArmLeft, ArmRight, LegLeft, LegRight };
Limb limbNamed(std::string_view partName);

struct RunPose {
    float pace = 0;   // smoothed ground speed, units per game second
    float phase = 0;  // of the stride, radians in [0, 2 pi)
    float swing = 0;  // radians: how far the left leg is forward (the right one is back as far)
    float bob = 0;    // lift of the whole body, model units
    float bank = 0;   // radians: tilt of the body towards its own +x (into a turn to the right)
};

struct CrashPose {
    bool active = false;
    float age = 0;     // real seconds since the crash
    float tumble = 0;  // radians: the body pitches forward about its feet
    float squash = 1;  // height scale as it lands
    float flash = 0;   // the flash of the hit, 1 at the crash, gone within kFlashSeconds
};

inline constexpr float kFlashSeconds = 0.2f;
inline constexpr int kCrashSparks = 16;
inline constexpr float kChestHeight = 0.7f;  // where the sparks burst from, above the feet

// One spark of a crash's burst, in the character's own space (feet at the origin, +z ahead):
// flung out and up from the chest, falling back, bouncing off the floor, shrinking to nothing.
struct Spark {
    Vec3 position;
    Vec3 velocity;  // model units per real second: the spark is drawn stretched along it
    float size = 0;
};
Spark crashSpark(const CrashPose& crash, int index);

// The rotation of a limb about the model's x axis through its shoulder or hip, in radians; a
// positive angle turns the part's lower end backwards (towards -z).
float limbAngle(const RunPose& pose, Limb limb);

struct MotionSample {
    Vec3 position;        // world
    Vec3 forward;         // world
    double time;          // game clock
    bool shown;           // false once the object's own active flag is off
    double realTime = 0;  // the real clock, which a crash plays out on
};

class RunAnimator {
public:
    struct State {
        RunPose run;
        CrashPose crash;
        Vec3 lastPosition;
        float lastHeading = 0;
        double lastTime = 0;
        double lastRealTime = 0;
        bool wasShown = false;
        bool started = false;
    };

    // Moves the pose of the object `key` on to `sample`. A sample at the same time as the last
    // one (a second drawing of a frame) changes nothing; one at the same game time (a paused
    // game) moves only a crash on.
    const State& advance(std::uint64_t key, const MotionSample& sample);
    // Forgets the objects not advanced since a second before `time`, and all of them when the
    // game clock went back (a new game).
    void prune(double time);
    std::size_t tracked() const { return states_.size(); }

private:
    void run(State& s, const MotionSample& sample, float dt);
    static void crash(State& s, float dt);

    std::unordered_map<std::uint64_t, State> states_;
};

}  // namespace platform::anim
