#pragma once
// An entry of the language list: chooses its language, closes the list, shows the settings
// panel's ok button again and reloads the level so that everything shows in the new language.
#include "platform/core/script.h"
#include "platform/ui/ui_element.h"

namespace menu {

class langset final : public platform::Script {
public:
    platform::ButtonRef yourButton;
    int lang = 0;
    int langnumber = 0;
    platform::ObjectRef langs, ok;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("lang", lang);
        f("langnumber", langnumber);
        f("langs", langs);
        f("ok", ok);
    }
    void start() override;
    void TaskOnClick();
};

}  // namespace menu
