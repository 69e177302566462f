#pragma once
// The button that skips the intro: it makes the same two writes the intro itself starts with
// (the carried-over music goes, the run music may play) and opens the run level. The time scale
// stays as it is.
#include "platform/ui/button_script.h"

namespace menu {

class SkipIntroButton final : public platform::ButtonScript {
public:
    int pastIntro = 0, runMusic = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("destroyermusic", pastIntro);
        f("mus", runMusic);
    }
    void TaskOnClick() override;
};

}  // namespace menu
