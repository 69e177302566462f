#pragma once
// The end screen's continue button: once a video is ready, a click shows it and the crashed run
// goes on at once, without waiting for the video's outcome. The end screen goes, the runner is
// back where it crashed (the last "lineX" and "lineZ", at `height`) and moving, the run's
// display returns, "adsnumber" is 1, so the run's next crash offers no continue, and the
// countdown gives the player a moment (the slider centred, the runner heading along the course)
// before the run goes on at the time scale 1. With `laneX` above 0 the runner comes back no
// further than that from x = 0, in the part of the course that every lane covers, so a fence it
// crashed into (and passes through now) does not let it out. With no video ready the click does
// nothing.
#include "menu/pause/resume_countdown.h"
#include "platform/ui/button_script.h"
#include "run/pace/runner_mover.h"

namespace run {

class VideoContinue final : public platform::ButtonScript {
public:
    platform::ObjectRef endScreen, restartButton, body;
    platform::ScriptRef<RunnerMover> runnerMover;
    int continuesUsed = 0;
    platform::ObjectRef pauseButton, steeringSlider, scoreDisplay, levelBadge, headlight,
        homeButton;
    float crashX = 0, crashZ = 0;
    float height = -2.05f;  // the running height of `cyl`
    float laneX = 0;
    platform::ScriptRef<menu::ResumeCountdown> countdown;

    void fields(platform::Fields& f) override;
    void start() override;
    void TaskOnClick() override;

private:
    // The crash x, brought into the lane; the runner's mover carries the whole runner there.
    float resumeX(float x) const;
};

}  // namespace run
