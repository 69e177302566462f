#include "run/autopilot/autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <variant>

#include "menu/pause/restart_button.h"
#include "platform/core/contacts.h"
#include "platform/core/engine.h"
#include "platform/core/script.h"
#include "platform/core/ui_element.h"
#include "platform/prefs/prefs.h"
#include "run/scoring/block_count_score.h"
#include "run/scoring/run_score.h"
#include "state/keys.h"
#include "state/tags.h"

namespace run::autopilot {
namespace {

using platform::Button;
using platform::Collider;
using platform::kRadToDeg;
using platform::Object;
using platform::Quat;
using platform::Slider;
using platform::UiEvent;
using platform::Vec3;
using platform::WorldVolume;

// What the autopilot reads of the game: a run script marks the runner, the obstacle tag marks
// what ends a run, and the store holds the score, the run's coins and the money it paid.

constexpr float kDefaultHalfWidth = 0.3f;
constexpr float kBlockedCost = 1e6f;
constexpr float kNearMissCost = 2;
constexpr float kCentreCost = 0.02f;
constexpr float kMoveCost = 0.05f;
constexpr float kSliderDeadBand = 0.05f;
constexpr float kPickupRadius = 0.5f;
// A booster that goes while this close to the runner (x and z) was taken; one that goes further
// away was swept behind the runner with its block.
constexpr float kTakenReach = 2.5f;
constexpr float kPickupLead = 4;
constexpr unsigned char kRewardCell = 3;
// Where the stand-in of a booster handed over waits: far from every volume of a course, so that
// only the contact asked for happens.
constexpr Vec3 kStandInPosition{1e7f, -1e7f, 1e7f};

// The scripts and fields that switch a level's timed events on: the phase spawners of `expl` and
// the wave spawners of `startenemys`. They are read through the scripts' own field declarations
// by name, as the level file names them, so the autopilot needs none of the boosters' headers.
struct EventFields {
    std::string_view scriptClass;
    std::vector<std::string_view> fields;
    bool wave;
};
const EventFields kEventFields[] = {
    {"expl", {"spawner", "spawner2"}, false},
    {"startenemys", {"spanwer3", "spanwer4", "spanwer5", "spanwer6"}, true},
};

// Each booster with the name a player gives it and the tag of its pick-up.
struct BoosterKind {
    Autopilot::Booster booster;
    std::string_view name;
    std::string_view tag;
};
constexpr BoosterKind kBoosters[] = {{Autopilot::Booster::Magnet, "magnet", tags::magniter},
                                     {Autopilot::Booster::Shield, "shield", tags::shieldt},
                                     {Autopilot::Booster::Turbo, "turbo", tags::flytt}};

std::optional<Autopilot::Booster> boosterOf(const Object& o) {
    for (const BoosterKind& b : kBoosters)
        if (o.compareTag(b.tag)) return b.booster;
    return std::nullopt;
}

std::string_view tagOf(Autopilot::Booster booster) {
    for (const BoosterKind& b : kBoosters)
        if (b.booster == booster) return b.tag;
    return {};
}

// Collects the object fields of one script by name.
class ObjectFields final : public platform::Fields {
public:
    explicit ObjectFields(const std::vector<std::string_view>& names) : names_(names) {}
    void field(std::string_view name, platform::FieldRef member) override {
        auto* const* ref = std::get_if<ObjectRef*>(&member);
        if (ref && std::find(names_.begin(), names_.end(), name) != names_.end())
            found.push_back(**ref);
    }
    std::vector<ObjectRef> found;

private:
    const std::vector<std::string_view>& names_;
};

Slider* sliderOf(Object* o) {
    return o && o->ui() ? o->ui()->as<Slider>() : nullptr;
}

bool carriesRunScript(const Object& o) {
    return o.script<run::RunScore>() || o.script<run::BlockCountScore>();
}

// The sign of the slider value that drifts the runner toward +x.
float headingSignTowardPlusX() {
    return (Quat::euler({0, 1, 0}) * Vec3{0, 0, 1}).x > 0 ? 1.0f : -1.0f;
}

}  // namespace

Autopilot::Autopilot(AutopilotTuning tuning, RunFinished onRunFinished)
    : tuning_(tuning),
      onRunFinished_(std::move(onRunFinished)),
      headingSign_(headingSignTowardPlusX()) {}

void Autopilot::beforeFrame(Engine& engine) {
    maxLiveObjects_ = std::max(maxLiveObjects_, engine.objectCount());
    missionsNow_ = std::max(0, engine.prefs().getInt(keys::mission::finished, 0));
    if (missionsAtStart_ < 0) missionsAtStart_ = missionsNow_;
    switch (phase_) {
        case Phase::Looking:
            if (findRun(engine)) beginRun(engine);
            break;
        case Phase::Running:
            countEvents();
            if (crashed()) {
                endRun(engine, true);
                phase_ = Phase::Restarting;
                framesRestarting_ = 0;
            } else if (tuning_.steers) {
                steer(engine);
            }
            break;
        case Phase::Restarting:
            if (tuning_.restarts) waitForRestart(engine);
            break;
    }
}

void Autopilot::waitForRestart(Engine& engine) {
    // The old runner is gone once the level has been loaded anew.
    if (!runner_) {
        phase_ = Phase::Looking;
        if (findRun(engine)) beginRun(engine);
        return;
    }
    ++framesRestarting_;
    if (framesRestarting_ == tuning_.restartDelay) restart(engine);
    if (framesRestarting_ > tuning_.restartDelay + tuning_.restartPatience) {
        // The restart button did not bring the level back: start it again directly.
        engine.reloadLevel();
        engine.setTimeScale(1);
        framesRestarting_ = tuning_.restartDelay;
    }
}

void Autopilot::finish(Engine& engine) {
    if (phase_ == Phase::Running) endRun(engine, false);
}

bool Autopilot::findRun(Engine& engine) {
    runner_ = {};
    slider_ = {};
    engine.forEachObject([this](Object& o) {
        if (!runner_ && carriesRunScript(o)) runner_ = o.ref();
        if (!slider_)
            if (const Slider* s = sliderOf(&o); s && !s->onValueChanged.empty()) slider_ = o.ref();
    });
    scannedGeneration_ = ~std::uint64_t{0};
    pickups_.clear();
    findEventSwitches(engine);
    return static_cast<bool>(runner_);
}

void Autopilot::findEventSwitches(Engine& engine) {
    eventSwitches_.clear();
    engine.forEachObject([this](Object& o) {
        for (const auto& script : o.scripts())
            for (const EventFields& event : kEventFields) {
                if (script->className() != event.scriptClass) continue;
                ObjectFields fields(event.fields);
                script->fields(fields);
                for (const ObjectRef& ref : fields.found)
                    if (ref) eventSwitches_.push_back({ref, false, event.wave});
            }
    });
}

void Autopilot::countEvents() {
    for (EventSwitch& s : eventSwitches_) {
        const bool active = s.ref.activeSelf();
        if (active && !s.wasActive) ++(s.wave ? current_.waves : current_.phases);
        s.wasActive = active;
    }
}

void Autopilot::beginRun(Engine& engine) {
    phase_ = Phase::Running;
    runStart_ = engine.time().time;
    // A run begins by paying what an earlier run left unpaid; that is not this run's money.
    const int carried = engine.prefs().getInt(keys::coin, 0);
    const int carriedPaid = engine.prefs().getInt(keys::coinpaid, 0);
    carriedUnpaid_ = std::max(0, carried - carriedPaid);
    moneyAtStart_ = engine.prefs().getInt(keys::money, 0);
    missionPaidAtStart_ = engine.prefs().getInt(keys::mission::paid, 0);
    heading_ = 0;
    framesToReplan_ = 0;
    current_ = {};
    for (EventSwitch& s : eventSwitches_) s.wasActive = s.ref.activeSelf();
}

void Autopilot::endRun(Engine& engine, bool crashed) {
    RunRecord run = current_;
    run.number = static_cast<int>(runs_.size()) + 1;
    run.score = engine.prefs().getFloat(keys::floortap, 0);
    // The run's coins count from 0, and its end pays them with the payout.
    run.coins = engine.prefs().getInt(keys::coin, 0);
    // The missions the run finished paid their rewards as they finished; they are not the payout.
    const int missionRewards = engine.prefs().getInt(keys::mission::paid, 0) - missionPaidAtStart_;
    if (crashed)
        run.payout = engine.prefs().getInt(keys::money, 0) - moneyAtStart_ - carriedUnpaid_ -
                     run.coins - missionRewards;
    run.gameSeconds = engine.time().time - runStart_;
    run.crashed = crashed;
    runs_.push_back(run);
    if (onRunFinished_) onRunFinished_(run);
}

bool Autopilot::crashed() const {
    if (!runner_) return true;
    // The end screen takes the steering away: a hidden slider means the run is over.
    const Object* slider = slider_.get();
    return slider ? !slider->activeInHierarchy() : false;
}

void Autopilot::restart(Engine& engine) {
    Object* button = nullptr;
    engine.forEachObject([&](Object& o) {
        if (!button && o.script<menu::RestartButton>() && o.activeInHierarchy()) button = &o;
    });
    const Button* control = button && button->ui() ? button->ui()->as<Button>() : nullptr;
    if (control && control->clickable()) {
        engine.queueUiEvent({UiEvent::Kind::PointerDown, button->ref()});
        engine.queueUiEvent({UiEvent::Kind::PointerUp, button->ref()});
        engine.queueUiEvent({UiEvent::Kind::Click, button->ref()});
        return;
    }
    // No restart button yet: start the level again as the restart button would.
    engine.reloadLevel();
    engine.setTimeScale(1);
}

void Autopilot::steer(Engine& engine) {
    Object* runner = runner_.get();
    Object* sliderObject = slider_.get();
    Slider* slider = sliderOf(sliderObject);
    if (!runner || !slider || !slider->interactable) return;
    const Vec3 at = runner->transform().position();
    float halfWidth = kDefaultHalfWidth;
    if (const Collider* c = runner->collider()) {
        const WorldVolume v = WorldVolume::of(*runner, *c);
        halfWidth = 0.5f * (v.boundsMax.x - v.boundsMin.x);
    }
    if (--framesToReplan_ <= 0) {
        framesToReplan_ = tuning_.replanFrames;
        collectHazards(engine, at);
        plannedLane_ = planLane(at.x, at.z, halfWidth);
    }
    const float ahead = static_cast<float>(tuning_.steerRows) * tuning_.rowDepth;
    const float degrees = std::atan2(plannedLane_ - at.x, ahead) * kRadToDeg * headingSign_;
    heading_ = std::clamp(degrees, -tuning_.maxHeading, tuning_.maxHeading);
    const float wanted = std::clamp(heading_, std::min(slider->min, slider->max),
                                    std::max(slider->min, slider->max));
    if (std::fabs(wanted - slider->value) > kSliderDeadBand)
        engine.queueUiEvent({UiEvent::Kind::SliderValue, sliderObject->ref(), {}, wanted});
}

void Autopilot::collectHazards(Engine& engine, Vec3 runnerAt) {
    if (engine.generation() != scannedGeneration_) {
        // Objects come and go only between the scans' generations: what went since is counted.
        countTaken(runnerAt);
        scannedGeneration_ = engine.generation();
        dangers_.clear();
        pickups_.clear();
        engine.forEachObject([this](Object& o) {
            if (!o.collider()) return;
            if (o.compareTag(tags::die)) {
                dangers_.push_back(o.ref());
                return;
            }
            const auto kind = boosterOf(o);
            if (kind) pickups_.push_back({o.ref(), *kind, o.transform().position()});
        });
    }
    hazards_.clear();
    for (const ObjectRef& ref : dangers_) {
        Object* o = ref.get();
        if (!o || !o->activeInHierarchy()) continue;
        const Collider* c = o->collider();
        if (!c || !c->enabled) continue;
        const WorldVolume v = WorldVolume::of(*o, *c);
        hazards_.push_back({v.boundsMin.x, v.boundsMax.x, v.boundsMin.z, v.boundsMax.z});
    }
}

void Autopilot::countTaken(Vec3 runnerAt) {
    for (const Pickup& p : pickups_) {
        if (p.ref) continue;
        if (std::fabs(p.at.x - runnerAt.x) > kTakenReach) continue;
        if (std::fabs(p.at.z - runnerAt.z) > kTakenReach) continue;
        if (p.kind == Booster::Magnet) ++current_.magnets;
        if (p.kind == Booster::Shield) ++current_.shields;
        if (p.kind == Booster::Turbo) ++current_.turbos;
    }
}

void Autopilot::markPickups(float z, float halfWidth, int rows, int lanes) {
    auto laneAt = [this](float x) {
        return x / tuning_.laneStep + static_cast<float>(centreLane());
    };
    for (const Pickup& p : pickups_) {
        Object* o = p.ref.get();
        if (!o || !o->activeInHierarchy()) continue;
        const float reach = kPickupRadius + halfWidth;
        // The plan may swerve later than the runner can: being in the booster's lane a little
        // before it counts too.
        const float from = p.at.z - reach - kPickupLead - z, to = p.at.z + reach - z;
        if (to < 0 || from > tuning_.lookAhead) continue;
        const int r0 = std::max(0, static_cast<int>(std::floor(from / tuning_.rowDepth)));
        const int r1 = std::min(rows - 1, static_cast<int>(std::floor(to / tuning_.rowDepth)));
        // Only lanes that pass through the booster itself: its edge lanes would graze it.
        const int c0 = std::max(0, static_cast<int>(std::ceil(laneAt(p.at.x - kPickupRadius))));
        const int c1 =
            std::min(lanes - 1, static_cast<int>(std::floor(laneAt(p.at.x + kPickupRadius))));
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                auto& cell = cells_[std::size_t(r) * std::size_t(lanes) + std::size_t(c)];
                if (cell == 0) cell = kRewardCell;  // never where an obstacle is near
            }
    }
}

void Autopilot::markHazards(float z, float halfWidth, int rows, int lanes) {
    cells_.assign(std::size_t(rows) * std::size_t(lanes), 0);
    auto laneAt = [this](float x) {
        return x / tuning_.laneStep + static_cast<float>(centreLane());
    };
    for (const Hazard& h : hazards_) {
        const float from = h.zMin - z - halfWidth, to = h.zMax - z + halfWidth;
        if (to < 0 || from > tuning_.lookAhead) continue;
        const int r0 = std::max(0, static_cast<int>(std::floor(from / tuning_.rowDepth)));
        const int r1 = std::min(rows - 1, static_cast<int>(std::floor(to / tuning_.rowDepth)));
        for (int pass = 1; pass <= 2; ++pass) {
            const float margin = halfWidth + (pass == 2 ? tuning_.clearance : tuning_.comfort);
            const int c0 = std::max(0, static_cast<int>(std::ceil(laneAt(h.xMin - margin))));
            const int c1 =
                std::min(lanes - 1, static_cast<int>(std::floor(laneAt(h.xMax + margin))));
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) {
                    auto& cell = cells_[std::size_t(r) * std::size_t(lanes) + std::size_t(c)];
                    cell = std::max<unsigned char>(cell, static_cast<unsigned char>(pass));
                }
        }
    }
}

float Autopilot::planLane(float x, float z, float halfWidth) {
    const int rows = std::max(2, static_cast<int>(tuning_.lookAhead / tuning_.rowDepth));
    const int centre = centreLane();
    const int lanes = 2 * centre + 1;
    const int shift =
        std::max(1, static_cast<int>(tuning_.turnSlope * tuning_.rowDepth / tuning_.laneStep));
    markHazards(z, halfWidth, rows, lanes);
    markPickups(z, halfWidth, rows, lanes);
    // A cell's own cost: blocked, uncomfortably close, free, or a booster to take (a reward);
    // the centre is a little better.
    laneCosts_.resize(static_cast<std::size_t>(lanes));
    for (int c = 0; c < lanes; ++c)
        laneCosts_[static_cast<std::size_t>(c)] =
            kCentreCost * tuning_.laneStep * static_cast<float>(std::abs(c - centre));
    costs_.resize(cells_.size());
    for (std::size_t row = 0; row < cells_.size(); row += laneCosts_.size()) {
        // Most cells are free and cost what their lane costs.
        std::copy(laneCosts_.begin(), laneCosts_.end(), costs_.begin() + row);
        for (std::size_t c = 0; c < laneCosts_.size(); ++c) {
            const unsigned char cell = cells_[row + c];
            if (cell == 0) continue;
            const float extra = cell == 1 ? kNearMissCost : -tuning_.pickupReward;
            costs_[row + c] = cell == 2 ? kBlockedCost : laneCosts_[c] + extra;
        }
    }
    auto at = [lanes](int r, int c) {
        return std::size_t(r) * std::size_t(lanes) + std::size_t(c);
    };
    // Then, from the last row back, add the cheapest way on from each cell: straight on, or
    // up to `shift` lanes aside, each lane aside costing a little.
    asides_.assign(static_cast<std::size_t>(shift) + 1, 0);
    for (int d = 1; d <= shift; ++d)
        asides_[static_cast<std::size_t>(d)] = asides_[static_cast<std::size_t>(d) - 1] + kMoveCost;
    const float* aside = asides_.data();
    for (int r = rows - 2; r >= 1; --r) {
        const float* next = &costs_[at(r + 1, 0)];
        float* row = &costs_[at(r, 0)];
        auto wayOn = [&](int c, bool nearEdge) {
            float best = next[c];
            for (int d = 1; d <= shift; ++d) {
                if (!nearEdge || c - d >= 0) best = std::min(best, next[c - d] + aside[d]);
                if (!nearEdge || c + d < lanes) best = std::min(best, next[c + d] + aside[d]);
            }
            row[c] = std::min(kBlockedCost * 2, row[c] + best);
        };
        // Lanes at least `shift` from either edge need no test of the edges.
        const int inner = std::min(shift, lanes), outer = std::max(inner, lanes - shift);
        for (int c = 0; c < inner; ++c) wayOn(c, true);
        for (int c = inner; c < outer; ++c) wayOn(c, false);
        for (int c = outer; c < lanes; ++c) wayOn(c, true);
    }
    // Follow the cheapest path from where the runner is, preferring to keep its lane.
    int lane =
        std::clamp(static_cast<int>(std::lround(x / tuning_.laneStep)) + centre, 0, lanes - 1);
    for (int r = 1; r <= std::min(tuning_.steerRows, rows - 1); ++r) {
        int best = lane;
        for (int d = 1; d <= shift; ++d)
            for (int next : {lane - d, lane + d}) {
                if (next < 0 || next >= lanes) continue;
                const float extra = kMoveCost * static_cast<float>(d);
                if (costs_[at(r, next)] + extra <
                    costs_[at(r, best)] + kMoveCost * std::abs(best - lane))
                    best = next;
            }
        lane = best;
    }
    return laneX(lane);
}

bool takeBooster(Engine& engine, Autopilot::Booster booster) {
    Object* taker = nullptr;
    engine.forEachObject([&](Object& o) {
        if (!taker && o.compareTag(tags::magn) && o.collider() && o.activeInHierarchy()) taker = &o;
    });
    if (!taker) return false;
    Object& pickup = engine.createObject("Pickup");
    pickup.setTag(std::string(tagOf(booster)));
    pickup.transform().setPosition(kStandInPosition);
    pickup.setCollider(Collider{Collider::Shape::Sphere, {1, 1, 1}, kPickupRadius, {}, true});
    engine.queueContact({taker->ref(), pickup.ref()});
    engine.destroy(pickup.ref());  // at the end of the frame that delivers the contact
    return true;
}

std::optional<Autopilot::Booster> boosterNamed(std::string_view name) {
    for (const BoosterKind& b : kBoosters)
        if (b.name == name) return b.booster;
    return std::nullopt;
}

std::string boosterNames() {
    std::string names;
    for (const BoosterKind& b : kBoosters)
        names += (names.empty() ? "" : ", ") + std::string(b.name);
    return names;
}

std::string describe(const RunRecord& run) {
    char line[240];
    std::snprintf(line, sizeof line,
                  "[autoplay] run %d: score %.0f, coins %d, payout %d, %.1f game s, phases %d, "
                  "waves %d, took magnet %d, shield %d, turbo %d%s",
                  run.number, static_cast<double>(run.score), run.coins, run.payout,
                  run.gameSeconds, run.phases, run.waves, run.magnets, run.shields, run.turbos,
                  run.crashed ? "" : " (still running at the end)");
    return line;
}

std::string describeEvents(const Autopilot& pilot) {
    RunRecord all;
    for (const RunRecord& r : pilot.runs()) {
        all.phases += r.phases;
        all.waves += r.waves;
        all.magnets += r.magnets;
        all.shields += r.shields;
        all.turbos += r.turbos;
    }
    const auto count = [](int n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    return "[autoplay] the runs saw " + count(all.phases, "phase", "phases") + " and " +
           count(all.waves, "wave", "waves") + "; took " + count(all.magnets, "magnet", "magnets") +
           ", " + count(all.shields, "shield", "shields") + ", " +
           count(all.turbos, "turbo", "turbos");
}

float bestScore(const Autopilot& pilot) {
    float best = 0;
    for (const RunRecord& r : pilot.runs()) best = std::max(best, r.score);
    return best;
}

}  // namespace run::autopilot
