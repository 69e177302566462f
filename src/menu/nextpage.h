#pragma once
// Turns a two-page display to its second page; there is no way back until the level reloads.
#include "platform/core/script.h"
#include "platform/ui/ui_element.h"

namespace menu {

class nextpage final : public platform::Script {
public:
    platform::ButtonRef yourButton;
    platform::ObjectRef firstpage, secondpage;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("firstpage", firstpage);
        f("secondpage", secondpage);
    }
    void start() override;
    void TaskOnClick();
};

}  // namespace menu
