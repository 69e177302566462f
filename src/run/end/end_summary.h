#pragma once
// What the run earned, on the end screen: when `endScreen` comes up after a crash it fills the
// distance score (`score`), the coins taken (`coins`), the money they paid in (`fromCoins`) and the
// floor blocks' share (`fromFloors`), the best score (`best`, with `newBest` shown when this run
// beat the best it started with) and, in `missions` (one label per active mission), the missions
// the run finished or moved on. The numbers count up from 0 over `countSeconds` of real time. It
// sits on an object active from the run's start, to see the best and the missions as they were.
#include <array>
#include <vector>

#include "missions/mission_book.h"
#include "platform/core/script.h"
#include "run/scoring/run_score.h"

namespace run {

class EndSummary final : public platform::Script {
public:
    platform::ScriptRef<RunScore> runScore;
    platform::ObjectRef endScreen;
    platform::LabelRef score, coins, fromCoins, fromFloors, best;
    platform::ObjectRef newBest, missionsTitle;
    std::vector<platform::ObjectRef> missions;
    float countSeconds = 0.8f;

    void fields(platform::Fields& f) override;
    void start() override;
    void update() override;

private:
    struct Figures {
        long long score = 0, coins = 0, fromCoins = 0, fromFloors = 0, best = 0;
    };

    void takeFigures();
    void showMissions();
    void showCount(float share);

    Figures figures_;
    float bestBefore_ = 0;
    std::array<missions::Active, missions::kActive> missionsBefore_{};
    bool shown_ = false;
    double shownAt_ = 0;
};

}  // namespace run
