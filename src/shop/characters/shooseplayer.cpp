/*
 * Turns the stored character number into a visible model and a speed factor when a run level
 * starts. One index picks from both the model list and the factor table, so the two must keep the
 * same order.
 */
#include "shop/characters/shooseplayer.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace shop {
namespace {

// The speed factor of characters 1 to 13.
constexpr std::array<float, shooseplayer::kCharacters> kSpeedFactors{
    0.9f, 1.2f, 1, 1.5f, 0.8f, 1.2f, 0.9f, 0.75f, 0.7f, 0.6f, 1, 0.75f, 1.25f};

}  // namespace

std::array<const platform::ObjectRef*, shooseplayer::kCharacters> shooseplayer::models() const {
    return {&sheep,  &smile,   &helix, &rabbit, &bird,   &bear, &threeeyes,
            &skelet, &penguin, &golem, &chest,  &casper, &robot};
}

void shooseplayer::start() {
    selectplayer = prefs().getInt(keys::selectplayer, selectplayer);
    // Checked before the subtraction below, since 0 would otherwise wrap to a huge unsigned index.
    // The early return leaves the stored "changespeed" as it was.
    if (selectplayer < 1 || selectplayer > kCharacters) {
        sheep.setActive(true);
        return;
    }
    const auto i = static_cast<std::size_t>(selectplayer - 1);
    models()[i]->setActive(true);
    changespeed = kSpeedFactors[i];
    prefs().setFloat(keys::changespeed, changespeed);
}

}  // namespace shop

DRIFT_SCRIPT(shop, shooseplayer);
