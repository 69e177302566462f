#pragma once
// A script that answers its own button: a click on `yourButton` calls TaskOnClick.
#include "platform/core/script.h"
#include "platform/core/ui_element.h"

namespace platform {

class ButtonScript : public Script {
public:
    ButtonRef yourButton;

    // Listens to `yourButton`; a script with more to do when it starts calls this first.
    void start() override;
    virtual void TaskOnClick() = 0;
};

}  // namespace platform
