#pragma once
// Opens the level's web address in the player's browser. The browser service accepts only http
// and https addresses and logs any other.
#include <string>

#include "platform/core/script.h"
#include "platform/ui/ui_element.h"

namespace menu {

class opensite final : public platform::Script {
public:
    platform::ButtonRef yourButton;
    std::string link;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("link", link);
    }
    void start() override;
    void TaskOnClick();
};

}  // namespace menu
