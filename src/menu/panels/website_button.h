#pragma once
// Opens the level's web address in the player's browser. The browser service accepts only http
// and https addresses and logs any other.
#include <string>

#include "platform/ui/button_script.h"

namespace menu {

class WebsiteButton final : public platform::ButtonScript {
public:
    std::string link;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("link", link);
    }
    void TaskOnClick() override;
};

}  // namespace menu
