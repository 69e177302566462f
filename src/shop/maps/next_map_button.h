#pragma once
// Pages through the map pages: hides this page and its browse button, shows the next page and
// its own.
#include "platform/ui/button_script.h"

namespace shop {

class NextMapButton final : public platform::ButtonScript {
public:
    platform::ObjectRef thisPage, nextPage, thisPageButton, nextPageButton;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("thisscene", thisPage);
        f("nextscene1", nextPage);
        f("thisbutton", thisPageButton);
        f("nextbutton", nextPageButton);
    }
    void TaskOnClick() override;
};

}  // namespace shop
