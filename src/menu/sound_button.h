#pragma once
#include "platform/core/script.h"
#include "platform/ui/ui_element.h"

namespace menu {

// A sound button of the settings panel: writes its own "soundenable" value (the level gives the
// sound-off button 1 and the sound-on button 0). `sounder` and `soundoff` are both this button.
class SoundButton : public platform::Script {
public:
    platform::ButtonRef yourButton;
    int soundenable = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("soundenable", soundenable);
    }
    void start() override;
    void TaskOnClick();
};

}  // namespace menu
