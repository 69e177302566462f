#include "run/autopilot/autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "menu/restart.h"
#include "platform/core/contacts.h"
#include "platform/core/engine.h"
#include "platform/core/script.h"
#include "platform/core/ui_element.h"
#include "platform/prefs/prefs.h"
#include "run/die.h"
#include "run/die1.h"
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

Slider* sliderOf(Object* o) {
    return o && o->ui() ? o->ui()->as<Slider>() : nullptr;
}

bool carriesRunScript(const Object& o) {
    return o.script<run::die>() || o.script<run::die1>();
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
    switch (phase_) {
        case Phase::Looking:
            if (findRun(engine)) beginRun(engine);
            break;
        case Phase::Running:
            if (crashed()) {
                endRun(engine, true);
                phase_ = Phase::Restarting;
                framesRestarting_ = 0;
            } else {
                steer(engine);
            }
            break;
        case Phase::Restarting:
            waitForRestart(engine);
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
    return static_cast<bool>(runner_);
}

void Autopilot::beginRun(Engine& engine) {
    phase_ = Phase::Running;
    runStart_ = engine.time().time;
    coinsAtStart_ = engine.prefs().getInt(keys::coin, 0);
    moneyAtStart_ = engine.prefs().getInt(keys::money, 0);
    heading_ = 0;
    framesToReplan_ = 0;
}

void Autopilot::endRun(Engine& engine, bool crashed) {
    RunRecord run;
    run.number = static_cast<int>(runs_.size()) + 1;
    run.score = engine.prefs().getFloat(keys::floortap, 0);
    const int coins = engine.prefs().getInt(keys::coin, 0);
    run.coins = coins - coinsAtStart_;
    // A run end pays the whole coin count (also coins carried over) plus the payout.
    if (crashed) run.payout = engine.prefs().getInt(keys::money, 0) - moneyAtStart_ - coins;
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
        if (!button && o.script<menu::restart>() && o.activeInHierarchy()) button = &o;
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
        collectHazards(engine);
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

void Autopilot::collectHazards(Engine& engine) {
    if (engine.generation() != scannedGeneration_) {
        scannedGeneration_ = engine.generation();
        dangers_.clear();
        engine.forEachObject([this](Object& o) {
            if (o.compareTag(tags::die) && o.collider()) dangers_.push_back(o.ref());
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

void Autopilot::markHazards(float z, float halfWidth, int rows, int lanes) {
    cells_.assign(static_cast<std::size_t>(rows * lanes), 0);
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
                    auto& cell = cells_[static_cast<std::size_t>(r * lanes + c)];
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
    // A cell's own cost: blocked, uncomfortably close, or free; the centre is a little better.
    costs_.resize(cells_.size());
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const int lane = static_cast<int>(i) % lanes;
        const float own =
            kCentreCost * tuning_.laneStep * static_cast<float>(std::abs(lane - centre));
        costs_[i] = cells_[i] == 2 ? kBlockedCost : own + (cells_[i] == 1 ? kNearMissCost : 0);
    }
    auto at = [lanes](int r, int c) { return static_cast<std::size_t>(r * lanes + c); };
    // Then, from the last row back, add the cheapest way on from each cell: straight on, or
    // up to `shift` lanes aside, each lane aside costing a little.
    for (int r = rows - 2; r >= 1; --r) {
        const float* next = &costs_[at(r + 1, 0)];
        float* row = &costs_[at(r, 0)];
        for (int c = 0; c < lanes; ++c) {
            float best = next[c];
            float aside = 0;
            for (int d = 1; d <= shift; ++d) {
                aside += kMoveCost;
                if (c - d >= 0) best = std::min(best, next[c - d] + aside);
                if (c + d < lanes) best = std::min(best, next[c + d] + aside);
            }
            row[c] = std::min(kBlockedCost * 2, row[c] + best);
        }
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

std::string describe(const RunRecord& run) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "[autoplay] run %d: score %.0f, coins %d, payout %d, %.1f game s%s", run.number,
                  static_cast<double>(run.score), run.coins, run.payout, run.gameSeconds,
                  run.crashed ? "" : " (still running at the end)");
    return line;
}

float bestScore(const Autopilot& pilot) {
    float best = 0;
    for (const RunRecord& r : pilot.runs()) best = std::max(best, r.score);
    return best;
}

}  // namespace run::autopilot
