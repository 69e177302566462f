#pragma once
// One of the main menu's two button sets as the scripts that swap it for a panel name it: the
// start group, the shop, missions, upgrades and settings buttons. The first set's fields are
// `start0`, `shop0`, `miss0`, `upg0` and `set0` (the upgrades panel's scripts call the last one
// `sets`); the second set's `start1` to `set1`.
#include <array>
#include <string_view>

#include "platform/core/fields.h"
#include "platform/core/object_ref.h"

namespace menu {

struct MainButtons {
    using FieldNames =
        std::array<std::string_view, 5>;  // start, shop, missions, upgrades, settings
    static constexpr FieldNames kFirstSet{"start0", "shop0", "miss0", "upg0", "set0"};
    static constexpr FieldNames kSecondSet{"start1", "shop1", "miss1", "upg1", "set1"};

    platform::ObjectRef start, shop, missions, upgrades, settings;

    void fields(platform::Fields& f, const FieldNames& names = kFirstSet);
    void show(bool shown) const;
};

// The settings panel: its sound, language and quality buttons and its backdrop with the ok
// button (`soundoff`, `soundon`, `language`, `quality`, `ok`).
struct SettingsPanel {
    platform::ObjectRef soundOff, soundOn, language, quality, backdrop;

    void fields(platform::Fields& f);
    void show(bool shown) const;
};

}  // namespace menu
