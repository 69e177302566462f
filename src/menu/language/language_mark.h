#pragma once
#include "platform/core/script.h"

namespace menu {

// Marks the language entry in force: its `mark` shows while "lang" holds the entry's `langnumber`
// (a key never written reads as English, 0).
class LanguageMark final : public platform::Script {
public:
    platform::ObjectRef mark;
    int language = 0;

    void fields(platform::Fields& f) override {
        f("mark", mark);
        f("langnumber", language);
    }
    void start() override { show(); }
    void update() override { show(); }

private:
    void show();
};

}  // namespace menu
