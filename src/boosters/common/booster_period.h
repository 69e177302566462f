#pragma once
// A booster lasts by its upgrade level: 10, 15, 25, 40 or 60 game seconds at levels 0 to 4, and
// each level has its own object (a HUD timer, a look) among five.
#include <array>
#include <optional>
#include <vector>

#include "platform/core/object_ref.h"

namespace boosters {

inline constexpr std::array<float, 5> kBoosterSeconds{10, 15, 25, 40, 60};

// The period of a level; a level outside 0 to 4 has none.
inline std::optional<float> boosterSeconds(int level) {
    if (level < 0 || level >= static_cast<int>(kBoosterSeconds.size())) return std::nullopt;
    return kBoosterSeconds[static_cast<std::size_t>(level)];
}

// The object of a level among the five given for levels 0 to 4, or nullptr outside them.
inline const platform::ObjectRef* objectOfLevel(int level, const platform::ObjectRef& l0,
                                                const platform::ObjectRef& l1,
                                                const platform::ObjectRef& l2,
                                                const platform::ObjectRef& l3,
                                                const platform::ObjectRef& l4) {
    const std::array<const platform::ObjectRef*, 5> all{&l0, &l1, &l2, &l3, &l4};
    if (level < 0 || level >= static_cast<int>(all.size())) return nullptr;
    return all[static_cast<std::size_t>(level)];
}

// Switches the object of a level on or off; a level outside 0 to 4 switches none.
inline void setLevelObjectActive(int level, bool active, const platform::ObjectRef& l0,
                                 const platform::ObjectRef& l1, const platform::ObjectRef& l2,
                                 const platform::ObjectRef& l3, const platform::ObjectRef& l4) {
    if (const auto* o = objectOfLevel(level, l0, l1, l2, l3, l4)) o->setActive(active);
}

// The same for the objects listed for levels 0 to 4 (a list may hold fewer): a level outside 0
// to 4, or one the list does not reach, switches none.
inline void setLevelObjectActive(int level, bool active,
                                 const std::vector<platform::ObjectRef>& objects) {
    if (level < 0 || level >= static_cast<int>(kBoosterSeconds.size())) return;
    if (level >= static_cast<int>(objects.size())) return;
    objects[static_cast<std::size_t>(level)].setActive(active);
}

}  // namespace boosters
