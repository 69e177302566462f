#pragma once
#include "platform/core/script.h"

namespace shop {

// Marks a character page whose character is in use (the one the next run shows): `mark` shows
// while that character is `character` (1 to 13), following the store every frame.
class InUseMark final : public platform::Script {
public:
    platform::ObjectRef mark;
    int character = 0;

    void fields(platform::Fields& f) override {
        f("mark", mark);
        f("character", character);
    }
    void start() override { show(); }
    void update() override { show(); }

private:
    void show();
};

}  // namespace shop
