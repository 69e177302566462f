#pragma once
#include "platform/core/script.h"

namespace boosters {

// Shows the look of the turbo level every frame: `pl1` to `pl5` for levels 0 to 4. It never
// hides one.
class turboplatform final : public platform::Script {
public:
    platform::ObjectRef pl1, pl2, pl3, pl4, pl5;

    void fields(platform::Fields& f) override {
        f("pl1", pl1);
        f("pl2", pl2);
        f("pl3", pl3);
        f("pl4", pl4);
        f("pl5", pl5);
    }
    void update() override;

private:
    int turbo = 0;
};

}  // namespace boosters
