#pragma once
#include "platform/core/script.h"

namespace menu {

// Marks the sound button whose choice is in force: its `mark` shows while "soundenable" holds the
// button's own value (1 on the sound-off button, 0 on the sound-on one).
class SoundMark final : public platform::Script {
public:
    platform::ObjectRef mark;
    int choice = 0;

    void fields(platform::Fields& f) override {
        f("mark", mark);
        f("soundenable", choice);
    }
    void start() override { show(); }
    void update() override { show(); }

private:
    void show();
};

}  // namespace menu
