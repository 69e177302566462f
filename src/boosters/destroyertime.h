#pragma once
// The doubler panel of a run's opening seconds: shows the stock of coin doublers beside the
// doubler button, hides the button when the stock is empty (0 or below), and hides the whole
// panel `destroytime` game seconds after the run starts, used or not.
#include "platform/core/script.h"

namespace boosters {

class destroyertime final : public platform::Script {
public:
    float destroytime = 0;
    platform::ObjectRef but;
    platform::LabelRef mon;

    void fields(platform::Fields& f) override {
        f("destroytime", destroytime);
        f("but", but);
        f("mon", mon);
    }
    void start() override;

private:
    platform::Sequence ExampleCoroutine();

    int coinmult = 0;
};

}  // namespace boosters
