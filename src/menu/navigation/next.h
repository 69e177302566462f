#pragma once
// The button that skips the intro: it makes the same two writes the intro itself starts with
// (the carried-over music goes, the run music may play) and opens the run level. The time scale
// stays as it is.
#include "platform/ui/button_script.h"

namespace levels {

class next final : public platform::ButtonScript {
public:
    int destroyermusic = 0, mus = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("destroyermusic", destroyermusic);
        f("mus", mus);
    }
    void TaskOnClick() override;
};

}  // namespace levels
