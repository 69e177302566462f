#pragma once
// The built-in player of `runner autoplay` and `runner shot`: it looks at what a player sees
// (where the obstacles ahead are), steers the slider around them as a person would, and after
// a crash restarts through the end screen. It knows the game's run scripts, tags and store keys,
// so it lives with the game; it is its own library and registers no script.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/core/object_ref.h"

namespace platform {
class Engine;
class Object;
}  // namespace platform

namespace run::autopilot {

using platform::Engine;
using platform::ObjectRef;
using platform::Vec3;

// One run, from its first frame to the crash (or to the end of the autoplay).
struct RunRecord {
    int number = 0;
    float score = 0;  // the distance score ("floortap") when the run ended
    int coins = 0;    // coins collected in this run
    int payout = 0;   // money paid at the run end beyond the coins
    double gameSeconds = 0;
    bool crashed = false;                      // false: the autoplay ended first
    int phases = 0;                            // fast phases of the level that began during the run
    int waves = 0;                             // enemy waves that began during the run
    int magnets = 0, shields = 0, turbos = 0;  // boosters taken
};

struct AutopilotTuning {
    float lookAhead = 14;       // how far ahead obstacles are taken into account
    float rowDepth = 0.6f;      // the plan's grid: rows along the course ...
    float laneStep = 0.15f;     // ... and lanes across it
    float laneLimit = 4.2f;     // lanes considered: |x| up to this
    float turnSlope = 0.8f;     // sideways per forward unit the plan may ask for (tan 40 = 0.84)
    float pickupReward = 1.5f;  // per row of a booster on the way: less than a near miss costs
    float clearance = 0.12f;    // kept between the runner and an obstacle's side
    float comfort = 0.45f;      // closer than this to an obstacle costs a little
    float maxHeading = 40;      // degrees; the steering slider's usual range
    int steerRows = 1;          // the heading aims at the planned lane this many rows ahead
    int replanFrames = 3;       // a person does not rethink every frame either
    int restartDelay = 30;      // frames a person takes to press restart on the end screen
    int restartPatience = 120;  // frames to wait for a clicked restart to reload the level
    // A player who lets go: without steering the runner runs straight on into whatever is
    // ahead; without restarting the end screen stays up after the crash.
    bool steers = true;
    bool restarts = true;
};

class Autopilot {
public:
    enum class Booster { Magnet, Shield, Turbo };
    using RunFinished = std::function<void(const RunRecord&)>;

    explicit Autopilot(AutopilotTuning tuning = {}, RunFinished onRunFinished = {});

    // Called before every frame: looks at the level and queues what a player would do.
    void beforeFrame(Engine& engine);
    // Closes the run still going (the autoplay is over) and reports it.
    void finish(Engine& engine);

    const std::vector<RunRecord>& runs() const { return runs_; }
    std::size_t maxLiveObjects() const { return maxLiveObjects_; }
    // Missions finished since the autopilot first looked at the game.
    int missionsFinished() const { return missionsNow_ - missionsAtStart_; }
    // The heading the autopilot asked for last, degrees.
    float heading() const { return heading_; }

private:
    struct Hazard {
        float xMin, xMax, zMin, zMax;
    };
    struct Pickup {
        ObjectRef ref;
        Booster kind;
        Vec3 at;  // where it was last seen (pick-ups stand still)
    };
    // An object the level switches on when a phase or a wave begins.
    struct EventSwitch {
        ObjectRef ref;
        bool wasActive = false;
        bool wave = false;
    };
    enum class Phase { Looking, Running, Restarting };

    bool findRun(Engine& engine);
    void beginRun(Engine& engine);
    void endRun(Engine& engine, bool crashed);
    bool crashed() const;
    void waitForRestart(Engine& engine);
    void restart(Engine& engine);
    void steer(Engine& engine);
    void collectHazards(Engine& engine, Vec3 runnerAt);
    void findEventSwitches(Engine& engine);
    void countEvents();
    // The boosters gone since the last scan that were at the runner when they went were taken.
    void countTaken(Vec3 runnerAt);
    void markPickups(float z, float halfWidth, int rows, int lanes);
    // Plans a path through the obstacles ahead on a grid of rows and lanes, cheapest last row
    // first, and returns the lane the path is in `steerRows` rows ahead.
    float planLane(float x, float z, float halfWidth);
    void markHazards(float z, float halfWidth, int rows, int lanes);
    int centreLane() const {
        return static_cast<int>(std::lround(tuning_.laneLimit / tuning_.laneStep));
    }
    float laneX(int lane) const {
        return static_cast<float>(lane - centreLane()) * tuning_.laneStep;
    }

    AutopilotTuning tuning_;
    RunFinished onRunFinished_;
    Phase phase_ = Phase::Looking;
    ObjectRef runner_, slider_;
    std::vector<ObjectRef> dangers_;  // the obstacles (tags::die), rescanned when the scene changes
    std::uint64_t scannedGeneration_ = ~std::uint64_t{0};
    std::vector<Hazard> hazards_;
    std::vector<Pickup> pickups_;
    std::vector<EventSwitch> eventSwitches_;
    RunRecord current_;                 // what the run going on has seen and taken so far
    std::vector<unsigned char> cells_;  // per row and lane: 0 free, 1 uncomfortable, 2 blocked
    std::vector<float> costs_;          // per row and lane: the cheapest way from there to the end
    std::vector<float> laneCosts_;      // per lane: what being off the centre costs
    std::vector<float> asides_;         // per number of lanes aside: what moving over costs
    int framesToReplan_ = 0;
    float plannedLane_ = 0;
    std::vector<RunRecord> runs_;
    std::size_t maxLiveObjects_ = 0;
    double runStart_ = 0;
    int carriedUnpaid_ = 0, moneyAtStart_ = 0, missionPaidAtStart_ = 0;
    int framesRestarting_ = 0;
    int missionsAtStart_ = -1, missionsNow_ = -1;
    float heading_ = 0;
    float headingSign_;  // the slider value's sign that drifts the runner toward +x
};

// The runner takes `booster` as though it had run into its pick-up: in the next frame the
// object that takes pick-ups (tagged "magn") touches a stand-in tagged as that pick-up. False,
// and nothing queued, when no active object takes pick-ups.
bool takeBooster(Engine& engine, Autopilot::Booster booster);
// The booster of a name as a player says it ("magnet", "shield", "turbo"), if it is one.
std::optional<Autopilot::Booster> boosterNamed(std::string_view name);
// "magnet, shield, turbo"
std::string boosterNames();

// "[autoplay] run 3: score 4123, coins 35, payout 12, 41.2 game s"
std::string describe(const RunRecord& run);
// The best score of the runs, 0 without any.
float bestScore(const Autopilot& pilot);
// "[autoplay] the runs saw 2 phases and 1 wave; took 3 magnets, 1 shield, 4 turbos"
std::string describeEvents(const Autopilot& pilot);

}  // namespace run::autopilot
