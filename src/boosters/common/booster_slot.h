#pragma once
#include "platform/core/script.h"

namespace boosters {

// A booster slot on a course block. When the block starts it draws 0 to 32: 0 places the magnet
// (only while no magnet is pending, "magnitspawner" 0), 1 places the shield, anything else shows
// only the slot's coins. The slot's turbo pick-up keeps its template state unless a magnet takes
// its place.
class BoosterSlot final : public platform::Script {
public:
    platform::ObjectRef magnet, turbo, shield, coins;

    void fields(platform::Fields& f) override {
        f("magnit1", magnet);
        f("turbo", turbo);
        f("shield", shield);
        f("coin", coins);
    }
    void start() override;

private:
    int draw = 0;
    int magnetPending = 0;
    int shieldPlaced = 0;  // this slot's own: never loaded from the store
};

}  // namespace boosters
