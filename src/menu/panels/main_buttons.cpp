/*
 * Binds groups of menu objects to field names and switches each group on or off as a whole, so
 * panel scripts need not list the objects themselves.
 */
#include "menu/panels/main_buttons.h"

namespace menu {

// Names are matched by position: with kSecondSet, names[1] is "shop1" and fills `shop`, so the
// order of the array must stay as it is.
void MainButtons::fields(platform::Fields& f, const FieldNames& names) {
    f(names[0], start);
    f(names[1], shop);
    f(names[2], missions);
    f(names[3], upgrades);
    f(names[4], settings);
}

void MainButtons::show(bool shown) const {
    for (const auto* o : {&shop, &missions, &upgrades, &settings, &start}) o->setActive(shown);
}

void SettingsPanel::fields(platform::Fields& f) {
    f("soundoff", soundOff);
    f("soundon", soundOn);
    f("language", language);
    f("quality", quality);
    f("ok", backdrop);
}

void SettingsPanel::show(bool shown) const {
    for (const auto* o : {&soundOff, &soundOn, &language, &quality, &backdrop}) o->setActive(shown);
}

}  // namespace menu
