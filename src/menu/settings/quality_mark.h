#pragma once
#include "platform/core/script.h"

namespace menu {

// Marks the quality button whose level is in force: its `mark` shows while the device's graphics
// quality is the button's `qualitylevel`.
class QualityMark final : public platform::Script {
public:
    platform::ObjectRef mark;
    int level = 0;

    void fields(platform::Fields& f) override {
        f("mark", mark);
        f("qualitylevel", level);
    }
    void start() override { show(); }
    void update() override { show(); }

private:
    void show();
};

}  // namespace menu
