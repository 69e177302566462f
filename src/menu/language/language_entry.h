#pragma once
// An entry of the language list: chooses its language, closes the list, shows the settings
// panel's ok button again and reloads the level so that everything shows in the new language.
#include "platform/ui/button_script.h"

namespace menu {

class LanguageEntry final : public platform::ButtonScript {
public:
    int chosen = 0;
    int language = 0;
    platform::ObjectRef list, okButton;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("lang", chosen);
        f("langnumber", language);
        f("langs", list);
        f("ok", okButton);
    }
    void TaskOnClick() override;
};

}  // namespace menu
