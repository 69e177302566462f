#pragma once
#include <string>

#include "platform/core/script.h"

namespace testkit {

// Sets `target` active or inactive and `script` enabled or disabled, on a click or in its first
// update.
class switcher final : public platform::Script {
public:
    platform::ObjectRef target;
    platform::ScriptRef<platform::Script> script;
    bool active = false;
    bool enable = false;
    std::string when = "click";  // or "update"

    void fields(platform::Fields& f) override;
    void update() override;
    void onClick() override;

private:
    void act();
    bool done_ = false;
};

}  // namespace testkit
