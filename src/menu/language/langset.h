#pragma once
// An entry of the language list: chooses its language, closes the list, shows the settings
// panel's ok button again and reloads the level so that everything shows in the new language.
#include "platform/ui/button_script.h"

namespace menu {

class langset final : public platform::ButtonScript {
public:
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
    void TaskOnClick() override;
};

}  // namespace menu
