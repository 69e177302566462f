#pragma once
// Trigger volumes in world space and the pairs among them that overlap. The engine tells the
// system which volumes take part (objects active in the hierarchy that carry a collider); each
// step then works only on volumes that moved or changed since the last one: their world shapes
// are kept with the pose they were made from, they stay in a sweep order along the axis on which
// the volumes are most spread out (repaired, not sorted anew), and only they are tested again.
// Pairs between volumes that stayed as they were stay as they were.
#include <cstddef>
#include <cstdint>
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
    bool operator==(const WorldVolume&) const = default;
};

bool overlaps(const WorldVolume& a, const WorldVolume& b);

class ContactSystem {
public:
    struct Pair {
        ObjectRef a, b;
    };
    // Far above any real level (a run holds a few dozen at once). A pile of volumes in one place
    // asks for as many pairs as the square of its size; past this many the overlaps that begin
    // are not noticed, so memory and time stay in step with the volumes.
    static constexpr std::size_t kMaxPairs = 100000;

    // `object` carries a collider and is active in the hierarchy (again). Idempotent.
    void track(Object& object);
    // `object` went inactive, lost its collider or is being destroyed.
    void untrack(const Object& object);

    // Returns the pairs that began to overlap since the last call, in the order of their objects'
    // handles. Pairs that stopped overlapping (or whose volume left or was disabled) are
    // forgotten, so they may begin again later.
    const std::vector<Pair>& step();
    std::size_t trackedPairs() const { return pairs_.size(); }
    std::size_t trackedVolumes() const { return entries_.size() - free_.size() - released_.size(); }
    // Whether overlaps went unnoticed because of kMaxPairs (logged once).
    bool capped() const { return capped_; }

private:
    static constexpr uint32_t kNone = UINT32_MAX;

    // A pair by its objects' slots and generations, the lower slot first; compares in the order
    // the contacts are delivered.
    struct Key {
        uint64_t a, b;
        // clang-tidy 14 reads the 0 the defaulted <=> compares against as a null pointer.
        auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr)
    };
    struct Found {
        Key key;
        Object* a;
        Object* b;
        bool operator<(const Found& o) const { return key < o.key; }
    };
    struct Entry {
        // What every step looks at, together: the object, and the stamp its shape was made at.
        Object* object = nullptr;  // null: free
        uint64_t shapeStamp = 0;
        bool placed = false;     // enabled with a finite shape at the last step (never yet: new)
        uint32_t position = 0;   // in order_
        uint64_t id = 0;         // slot << 32 | generation
        uint64_t changedAt = 0;  // the step that last found it moved or changed
        WorldVolume volume;
    };
    // A volume's extent along the sweep axis; not placed: lo +inf, hi -inf, so it sorts last
    // and reaches nothing.
    struct Span {
        float lo, hi;
        uint32_t entry;
    };

    void dropReleased();
    void refresh(Entry& e, uint32_t index);
    void place(Entry& e, bool placed);
    void markChanged(uint64_t id);
    bool changedNow(uint64_t id) const;
    bool chooseAxis();
    void repairOrder(bool sortAnew);
    void findPairsOf(uint32_t index);
    bool consider(const Entry& d, const Entry& v);
    void noteCap();

    std::vector<Entry> entries_;
    std::vector<uint32_t> entryOfSlot_;  // kNone for slots without a tracked volume
    std::vector<uint32_t> free_, released_, fresh_;
    std::vector<uint64_t> departed_;     // ids untracked since the last step
    std::vector<uint64_t> changedSlot_;  // the step that last changed a slot's volume
    uint64_t stepCount_ = 0;

    int axis_ = 2;
    std::vector<Span> order_;   // by lo, then entry
    std::vector<float> reach_;  // the highest hi among order_[0..i]
    std::vector<uint32_t> dirty_;

    std::vector<Key> pairs_;  // overlapping at the last step, sorted
    std::vector<Key> kept_, next_;
    std::vector<Found> found_;
    std::vector<Pair> began_;
    bool anyChanged_ = false;    // some volume moved, changed, left or came this step
    bool orderChanged_ = false;  // some volume's span changed this step
    bool full_ = false, capped_ = false;
};

}  // namespace platform
