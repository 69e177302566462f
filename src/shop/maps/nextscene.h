#pragma once
// Pages through the map pages: hides this page and its browse button, shows the next page and
// its own.
#include "platform/ui/button_script.h"

namespace shop {

class nextscene final : public platform::ButtonScript {
public:
    platform::ObjectRef thisscene, nextscene1, thisbutton, nextbutton;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("thisscene", thisscene);
        f("nextscene1", nextscene1);
        f("thisbutton", thisbutton);
        f("nextbutton", nextbutton);
    }
    void TaskOnClick() override;
};

}  // namespace shop
