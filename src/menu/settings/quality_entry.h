#pragma once
// An entry of the quality list: sets the platform's graphics quality level at once, closes the
// list and reloads the level.
#include "platform/ui/button_script.h"

namespace menu {

class QualityEntry final : public platform::ButtonScript {
public:
    int level = 0;
    platform::ObjectRef okButton, list;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("qualitylevel", level);
        f("ok", okButton);
        f("grap", list);
    }
    void TaskOnClick() override;
};

}  // namespace menu
