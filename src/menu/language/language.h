#pragma once
// Keeps exactly the text group of the chosen language ("lang") active, from its start and again
// every frame, so a new choice shows at once. A value outside 0 to 7 leaves the groups as they are.
#include <array>

#include "platform/core/script.h"

namespace menu {

class language final : public platform::Script {
public:
    platform::ObjectRef rus, engl, germany, china, french, espanol, japan, italian;
    int lang = 0;

    void fields(platform::Fields& f) override {
        f("rus", rus);
        f("engl", engl);
        f("germany", germany);
        f("china", china);
        f("french", french);
        f("espanol", espanol);
        f("japan", japan);
        f("italian", italian);
        f("lang", lang);
    }
    void start() override { showChosen(); }
    void update() override { showChosen(); }

    // The groups by "lang" value: 0 English, 1 Russian, 2 German, 3 Chinese, 4 French, 5 Spanish,
    // 6 Japanese, 7 Italian.
    std::array<const platform::ObjectRef*, 8> groups() const {
        return {&engl, &rus, &germany, &china, &french, &espanol, &japan, &italian};
    }
    // The first active group in "lang" order, or nullptr while none is.
    platform::Object* shownGroup() const;

private:
    void showChosen();
};

}  // namespace menu
