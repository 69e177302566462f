#pragma once
// Keeps exactly the text group of the chosen language ("lang") active, from its start and again
// every frame, so a new choice shows at once. A value outside 0 to 7 leaves the groups as they are.
#include <array>

#include "platform/core/script.h"

namespace menu {

class LanguageGroups final : public platform::Script {
public:
    platform::ObjectRef russian, english, german, chinese, french, spanish, japanese, italian;
    int chosen = 0;

    void fields(platform::Fields& f) override {
        f("rus", russian);
        f("engl", english);
        f("germany", german);
        f("china", chinese);
        f("french", french);
        f("espanol", spanish);
        f("japan", japanese);
        f("italian", italian);
        f("lang", chosen);
    }
    void start() override { showChosen(); }
    void update() override { showChosen(); }

    // The groups by "lang" value: 0 English, 1 Russian, 2 German, 3 Chinese, 4 French, 5 Spanish,
    // 6 Japanese, 7 Italian.
    std::array<const platform::ObjectRef*, 8> groups() const {
        return {&english, &russian, &german, &chinese, &french, &spanish, &japanese, &italian};
    }
    // The first active group in "lang" order, or nullptr while none is.
    platform::Object* shownGroup() const;

private:
    void showChosen();
};

}  // namespace menu
