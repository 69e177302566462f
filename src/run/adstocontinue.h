#pragma once
// The end screen's continue button: once a video is ready, a click shows it and the crashed run
// goes on at once, without waiting for the video's outcome. The end screen goes, the runner is
// back where it crashed (the last "lineX" and "lineZ", at `height`) and moving, the run's
// display returns, the time scale is 1 and "adsnumber" 1, so the run's next crash offers no
// continue. With no video ready the click does nothing.
#include "platform/ui/button_script.h"
#include "run/movingcamera.h"

namespace run {

class adstocontinue final : public platform::ButtonScript {
public:
    platform::ObjectRef button1, button2, cyl;
    platform::ScriptRef<movingcamera> PCscript;
    int adsnumber = 0;
    platform::ObjectRef pause, blox, score, levels, light, home;
    float lineX = 0, lineZ = 0;
    float height = -2.05f;  // the running height of `cyl`

    void fields(platform::Fields& f) override;
    void start() override;
    void TaskOnClick() override;
};

}  // namespace run
