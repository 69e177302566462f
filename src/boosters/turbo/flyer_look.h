#pragma once
#include "platform/core/script.h"

namespace boosters {

// Shows the look of the turbo level every frame: `pl1` to `pl5` for levels 0 to 4. It never
// hides one.
class FlyerLook final : public platform::Script {
public:
    platform::ObjectRef look0, look1, look2, look3, look4;

    void fields(platform::Fields& f) override {
        f("pl1", look0);
        f("pl2", look1);
        f("pl3", look2);
        f("pl4", look3);
        f("pl5", look4);
    }
    void update() override;

private:
    int turboLevel = 0;
};

}  // namespace boosters
