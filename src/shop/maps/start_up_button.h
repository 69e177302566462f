#pragma once
// A button script whose start handler cannot be named start(): C++ takes a member named like its
// class for a constructor (`start`), and some buttons have a field named `start`. They receive
// the handler through this base as startUp(); the button listens for clicks once it has run.
#include "platform/ui/button_script.h"

namespace shop {

class StartUpButton : public platform::ButtonScript {
public:
    void start() final {
        startUp();
        ButtonScript::start();
    }

protected:
    virtual void startUp() = 0;
};

}  // namespace shop
