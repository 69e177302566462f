#pragma once
// Acts on the game with one front end's input: the pointer through the pointer router against
// the screen as last drawn, the back key, the steering keys, the end of a video and the screen's
// size. The window and the browser hand their input to it as it comes (and record it); a replay
// hands it the recorded input again, so both act through the same code.
#include "platform/app/replay/recording.h"
#include "platform/core/engine.h"
#include "platform/input/pointer_router.h"
#include "platform/services/simulated_rewarded_video.h"
#include "platform/ui/ui_layout.h"

namespace platform::replay {

class InputDriver {
public:
    InputDriver(Engine& engine, SimulatedRewardedVideo& ads) : engine_(engine), ads_(ads) {}

    // `layout`: the screen as the last frame left it.
    void apply(const InputEvent& event, const UiLayout& layout);
    // Once before each frame of `seconds`: the held steering keys and the drag of a held press.
    void beforeFrame(double seconds, const UiLayout& layout);

    int steer() const { return steer_; }
    Vec2 screen() const { return engine_.screenSize(); }

private:
    Engine& engine_;
    SimulatedRewardedVideo& ads_;
    PointerRouter router_{engine_};
    int steer_ = 0;
};

}  // namespace platform::replay
