#pragma once
#include "platform/core/script.h"
#include "run/pace/forward_mover.h"

namespace intro {

// The intro's scene: shows and hides its actors, props, effects and views on a fixed timeline of
// 51.2 game seconds with three slow-motion moments, then opens the run. On the way it selects
// character 3 and sets the music keys, so the run that follows plays its own music.
class IntroTimeline final : public platform::Script {
public:
    platform::ObjectRef turtle, monster, strikeFlash, impact, horde, strike, strike2, meteor,
        meteor2, hulk, hulkFlash, camera, bridgeView;
    platform::ScriptRef<run::ForwardMover> turtleMover, monster4Mover;
    platform::ObjectRef turtle2, hulk2, bridge, platformView, turtle4, monster4, meadow, end, stage,
        title;

    void fields(platform::Fields& f) override;
    void start() override;

private:
    platform::Sequence timeline();
    static void disable(platform::ScriptRef<run::ForwardMover>& mover);

    int character = 0;
    int menuMusicOff = 0;
    int runMusic = 0;
};

}  // namespace intro
