#pragma once
// Starts the tutorial level afresh (its timeline and music with it).
#include "platform/ui/button_script.h"

namespace menu {

class RestartTutorialButton final : public platform::ButtonScript {
public:
    void fields(platform::Fields& f) override { f("yourButton", yourButton); }
    void TaskOnClick() override;
};

}  // namespace menu
