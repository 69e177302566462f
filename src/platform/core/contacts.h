#pragma once
// Trigger volumes in world space and the pairs among them that overlap. A sweep along the axis on
// which the volumes are most spread out keeps the broad phase near linear for thousands of volumes.
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/base/math.h"
#include "platform/core/object_ref.h"
#include "platform/core/parts.h"

namespace platform {

class Object;

// A volume placed in the world: an oriented box, or a sphere.
struct WorldVolume {
    Collider::Shape shape = Collider::Shape::Box;
    Vec3 center{};
    Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 halfExtents{};  // box
    float radius = 0;    // sphere
    Vec3 boundsMin{}, boundsMax{};

    static WorldVolume of(const Object& object, const Collider& collider);
};

bool overlaps(const WorldVolume& a, const WorldVolume& b);

class ContactSystem {
public:
    struct Pair {
        ObjectRef a, b;
    };
    // Tests the volumes of `objects` (active, with an enabled collider) and returns the pairs that
    // began to overlap since the last call. Pairs that stopped overlapping are forgotten, so they
    // may begin again later.
    const std::vector<Pair>& step(const std::vector<Object*>& objects);
    std::size_t trackedPairs() const { return previous_.size(); }

private:
    struct Key {
        uint32_t slotA, genA, slotB, genB;
        Object* a;  // not compared: the slots and generations name the pair
        Object* b;
        bool operator<(const Key& o) const {
            return std::tie(slotA, genA, slotB, genB) < std::tie(o.slotA, o.genA, o.slotB, o.genB);
        }
    };
    struct Entry {
        Object* object;
        WorldVolume volume;
    };

    std::vector<Entry> entries_;
    std::vector<Vec3> centers_;
    std::vector<std::pair<float, uint32_t>> order_;
    std::vector<Key> current_, previous_;
    std::vector<Pair> began_;
};

}  // namespace platform
