/*
 * Drives the map pages' video buttons from one table: each row is registered as a script of its
 * own, and the object built for it reads its field names, key and level from that row.
 */
#include "ads/map_video_button.h"

#include <array>
#include <memory>

#include "platform/core/script_registry.h"
#include "state/keys.h"
#include "state/level.h"

namespace ads {
namespace {

constexpr std::array<MapVideo, 3> kMapVideos{{
    {"buylagoon", "myPlacementId", "rewardedVideo", &keys::lagoon, "lagonlock",
     state::level::kLagoonRun},
    {"buyblackhole", "myPlacementId1", "rewardedVideo", &keys::blackhole, "lagonlock",
     state::level::kBlackHoleRun},
    {"buycyber", "myPlacementId2", "rewardedVideo3", &keys::cyber, "cyberlock",
     state::level::kCyberRun},
}};

// Under the name of each row.
[[maybe_unused]] const bool kRegistered = [] {
    // The factories and the buttons keep references to rows, which stay valid after the loop
    // because the table has static storage.
    for (const MapVideo& map : kMapVideos)
        platform::ScriptRegistry::instance().add(
            map.script, [&map] { return std::make_unique<MapVideoButton>(map); });
    return true;
}();

}  // namespace

void MapVideoButton::fields(platform::Fields& f) {
    f("myButton", button);
    f(map_.placementField, placement);
    // The field takes the key's own name, so the level's field and the stored value cannot drift
    // apart.
    f(map_.key->name(), rewarded);
    f(map_.lockField, lock);
    f("price", price);
}

void MapVideoButton::reward() {
    lock.setActive(false);
    price.setActive(false);
    prefs().setInt(*map_.key, rewarded = 1);
    loadLevel(map_.runLevel);
}

}  // namespace ads
