#pragma once
#include "platform/core/script.h"

namespace boosters {

// The rocket panel: shows the rocket stock on `rock`, hides the button `but` when the stock is
// empty, and hides itself `destroytime` game seconds after it is first shown.
class destroyertime1 final : public platform::Script {
public:
    float destroytime = 0;
    platform::ObjectRef but;
    platform::LabelRef rock;

    void fields(platform::Fields& f) override {
        f("destroytime", destroytime);
        f("but", but);
        f("rock", rock);
    }
    void start() override;

private:
    platform::Sequence ExampleCoroutine();

    int rocket = 0;
};

}  // namespace boosters
