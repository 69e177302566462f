#pragma once
// Turns a two-page display to its second page; there is no way back until the level reloads.
#include "platform/ui/button_script.h"

namespace menu {

class NextPageButton final : public platform::ButtonScript {
public:
    platform::ObjectRef firstpage, secondpage;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("firstpage", firstpage);
        f("secondpage", secondpage);
    }
    void TaskOnClick() override;
};

}  // namespace menu
