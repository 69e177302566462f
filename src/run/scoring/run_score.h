#pragma once
#include "menu/pause/resume_countdown.h"
#include "platform/core/script.h"
#include "run/end/run_end.h"
#include "run/pace/runner_mover.h"

namespace run {

// The run script on the runner: turns game time into the distance score, shows it and keeps the
// record; scores every floor block touched into "schet"; ends the run at an obstacle ("die"),
// showing the end screen and paying the run's coins and a share of "schet" into "money". The run
// also ends when the runner has left the course (further than `courseEdge` from x = 0, past every
// fence), so that no run goes on for ever beside the course. With `standStill` the game stands
// still behind the end screen (time scale 0), so that the course is still there for a continue.
class RunScore final : public platform::Script {
public:
    platform::ObjectRef endScreen, restartButton, continueButton, body;
    platform::ScriptRef<RunnerMover> runnerMover;
    platform::LabelRef finalScoreLabel;
    platform::ObjectRef scoreDisplay, steerHint, pauseButton, levelBadge;
    platform::LabelRef scoreLabel;
    platform::ObjectRef headlight, homeButton, doublerPanel, rocketPanel, steeringSlider;
    float courseEdge = 0;  // 0: the course has no edge
    bool standStill = false;
    // While it forgives, an obstacle the runner touches is cleared out of its way instead of
    // ending the run: a resumed run gives the player a moment to take the slider.
    platform::ScriptRef<menu::ResumeCountdown> countdown;
    // A runner set down after a flight is forgiven its touches for as long, like a resumed run.
    float landingGrace = 2;

    // What the run's crashes paid into "money" so far: its coins and the floor blocks' share of
    // "schet". A continued run's next crash adds to the first's, so the end screen shows the
    // whole run's money beside its whole coin count.
    struct Payout {
        int coins = 0;
        int floorShare = 0;
    };
    const Payout& runPayout() const { return runPayout_; }

    void fields(platform::Fields& f) override;
    void start() override;
    void update() override;
    void onContact(platform::Object& other) override;
    // The distance score from the game clock, shown and kept with the record: every frame of the
    // run, and from the HUD while a flight hides the runner (run/scoring/flight_score.h).
    void keepScore();

private:
    // `obstacle` is null when the runner left the course.
    void endRun(platform::Object* obstacle);
    bool offCourse();
    // Notes a runner back from a flight: hidden a while, its script did not run meanwhile.
    void noteLanding();
    bool forgiving() const;
    void scoreFloor(platform::Object& block);
    // The share of "schet" a run end pays: the sum's whole part / 2000, halves to even.
    int payout();
    // After a crash the score and the record stand still; a continue (which enables the mover
    // again) resumes counting from the crash score, leaving out the time on the end screen.
    bool standingStill();

    Payout runPayout_;
    bool ended = false;
    float endedAt = 0;
    double lastRunning = 0;
    double landedAt = -1e9;

    int continuesUsed = 0;
    float distanceScore = 0;
    float floorSum = 0;
    float startedAt = 0;
    float bestScore = 0;
    PurseCache purse;
    int scoreLevel = 0;
};

}  // namespace run
