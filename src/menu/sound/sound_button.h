#pragma once
#include "platform/ui/button_script.h"

namespace menu {

// A sound button of the settings panel: writes its own "soundenable" value (the level gives the
// sound-off button 1 and the sound-on button 0). `sounder` and `soundoff` are both this button.
class SoundButton : public platform::ButtonScript {
public:
    int choice = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("soundenable", choice);
    }
    void TaskOnClick() override;
};

}  // namespace menu
