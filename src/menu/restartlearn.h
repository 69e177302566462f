#pragma once
// Starts the tutorial level afresh (its timeline and music with it).
#include "platform/core/script.h"
#include "platform/ui/ui_element.h"

namespace menu {

class restartlearn final : public platform::Script {
public:
    platform::ButtonRef yourButton;

    void fields(platform::Fields& f) override { f("yourButton", yourButton); }
    void start() override;
    void TaskOnClick();
};

}  // namespace menu
