/*
 * Picks a starting language from the device once and saves it under "lang". The saved "firstlang"
 * flag ends every later start early, so a choice made by hand is not overwritten.
 */
#include "menu/language/device_language.h"

#include <utility>

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "platform/services/device.h"
#include "state/keys.h"

namespace menu {
namespace {

using platform::SystemLanguage;

// Every row is tested, in this order, each against a fresh answer of the device.
constexpr std::pair<SystemLanguage, int> kFirstLanguage[] = {
    {SystemLanguage::Russian, 1}, {SystemLanguage::English, 0}, {SystemLanguage::German, 2},
    {SystemLanguage::Chinese, 3}, {SystemLanguage::French, 4},  {SystemLanguage::Spanish, 5},
    {SystemLanguage::Unknown, 0},
};

}  // namespace

void DeviceLanguage::start() {
    firstStart = prefs().getInt(keys::firstlang, firstStart);
    if (firstStart != 0) return;
    if (const auto* device = engine().services().device) {
        // A German device matches the third row and saves 2; a language without a row writes
        // nothing to "lang".
        for (const auto& [system, index] : kFirstLanguage)
            if (device->systemLanguage() == system) prefs().setInt(keys::lang, chosen = index);
    }
    // Set even when no row matched or there is no device service, so the table is not tried again.
    prefs().setInt(keys::firstlang, firstStart = 1);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, DeviceLanguage, "zerolanguage");
