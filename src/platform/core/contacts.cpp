#include "platform/core/contacts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/base/log.h"
#include "platform/core/object.h"

namespace platform {
namespace {

float component(Vec3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

Vec3 absVec(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Half the extent of a box projected onto `axis`.
float projectedRadius(const WorldVolume& box, Vec3 axis) {
    return std::fabs(dot(box.axes[0], axis)) * box.halfExtents.x +
           std::fabs(dot(box.axes[1], axis)) * box.halfExtents.y +
           std::fabs(dot(box.axes[2], axis)) * box.halfExtents.z;
}

// Two boxes are apart exactly when some axis separates their projections. The candidates are three
// face axes of each box and the nine cross products of their edges. An axis needn't have unit
// length, since both sides of the comparison scale with it.
bool boxesOverlap(const WorldVolume& a, const WorldVolume& b) {
    const Vec3 d = b.center - a.center;
    auto separated = [&](Vec3 axis) {
        // A near-zero axis projects everything to about 0 and tells nothing; the face axes already
        // cover parallel edges.
        if (dot(axis, axis) < 1e-10f) return false;  // parallel edges give no axis
        return std::fabs(dot(d, axis)) > projectedRadius(a, axis) + projectedRadius(b, axis);
    };
    for (const Vec3& axis : a.axes)
        if (separated(axis)) return false;
    for (const Vec3& axis : b.axes)
        if (separated(axis)) return false;
    for (const Vec3& ea : a.axes)
        for (const Vec3& eb : b.axes)
            if (separated(cross(ea, eb))) return false;
    return true;
}

bool sphereBoxOverlap(const WorldVolume& s, const WorldVolume& box) {
    const Vec3 d = s.center - box.center;
    Vec3 closest = box.center;
    const float half[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    for (int i = 0; i < 3; ++i) {
        // The sphere's centre is measured along the box axis and clamped to the face, giving the
        // nearest point of the box. With the centre 3 along x and a half extent of 1, t is 1 and
        // the gap is 2, so a radius of 2 just touches. A centre inside the box leaves no gap.
        const float t = std::clamp(dot(d, box.axes[i]), -half[i], half[i]);
        closest += box.axes[i] * t;
    }
    const Vec3 gap = s.center - closest;
    return dot(gap, gap) <= s.radius * s.radius;
}

bool boundsOverlap(const WorldVolume& a, const WorldVolume& b) {
    return a.boundsMin.x <= b.boundsMax.x && b.boundsMin.x <= a.boundsMax.x &&
           a.boundsMin.y <= b.boundsMax.y && b.boundsMin.y <= a.boundsMax.y &&
           a.boundsMin.z <= b.boundsMax.z && b.boundsMin.z <= a.boundsMax.z;
}

constexpr float kUnplaced = std::numeric_limits<float>::infinity();
// How often the sweep axis is looked at again: the volumes' spread changes slowly.
constexpr uint64_t kAxisSteps = 64;

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

uint64_t idOf(const Object& o) {
    return uint64_t{o.ref().slot()} << 32 | o.ref().generation();
}

uint32_t slotOf(uint64_t id) {
    return static_cast<uint32_t>(id >> 32);
}

// Rises whenever the object's volume changes, or the object or one above it moves, turns, scales
// or changes parent.
uint64_t shapeStampOf(const Object& o) {
    uint64_t stamp = std::max(o.colliderStamp(), o.transform().changeStamp());
    for (const Object* p = o.parent(); p; p = p->parent())
        stamp = std::max(stamp, p->transform().changeStamp());
    return stamp;
}

}  // namespace

WorldVolume WorldVolume::of(const Object& object, const Collider& collider) {
    const Transform::Pose pose = object.transform().worldPose();
    const Quat rot = pose.rotation;
    const Vec3 s = absVec(pose.scale);
    WorldVolume v;
    v.shape = collider.shape;
    // The signed scale is used here, so a mirrored object mirrors its collider's offset too, while
    // the sizes below take the absolute scale.
    v.center = rot * platform::scale(pose.scale, collider.center) + pose.position;
    if (collider.shape == Collider::Shape::Sphere) {
        // A sphere can't become an ellipsoid, so the largest scale axis sets its radius.
        v.radius = std::fabs(collider.radius) * std::max({s.x, s.y, s.z});
        v.boundsMin = v.center - Vec3{v.radius, v.radius, v.radius};
        v.boundsMax = v.center + Vec3{v.radius, v.radius, v.radius};
        return v;
    }
    v.axes[0] = rot * Vec3{1, 0, 0};
    v.axes[1] = rot * Vec3{0, 1, 0};
    v.axes[2] = rot * Vec3{0, 0, 1};
    v.halfExtents = scale(absVec(collider.size), s) * 0.5f;
    // How far the turned box reaches along the world axes. A cube of side 2 turned 45 degrees
    // about y reaches 1.414 along x and z.
    const Vec3 reach{projectedRadius(v, {1, 0, 0}), projectedRadius(v, {0, 1, 0}),
                     projectedRadius(v, {0, 0, 1})};
    v.boundsMin = v.center - reach;
    v.boundsMax = v.center + reach;
    return v;
}

bool overlaps(const WorldVolume& a, const WorldVolume& b) {
    if (!boundsOverlap(a, b)) return false;
    using S = Collider::Shape;
    if (a.shape == S::Sphere && b.shape == S::Sphere) {
        const Vec3 d = a.center - b.center;
        const float r = a.radius + b.radius;
        return dot(d, d) <= r * r;
    }
    if (a.shape == S::Sphere) return sphereBoxOverlap(a, b);
    if (b.shape == S::Sphere) return sphereBoxOverlap(b, a);
    return boxesOverlap(a, b);
}

void ContactSystem::track(Object& object) {
    const uint32_t slot = object.ref().slot();
    if (slot >= entryOfSlot_.size()) entryOfSlot_.resize(slot + 1, kNone);
    if (entryOfSlot_[slot] != kNone) return;
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[index];
    e = Entry{};
    e.object = &object;
    e.id = idOf(object);
    entryOfSlot_[slot] = index;
    fresh_.push_back(index);
}

void ContactSystem::untrack(const Object& object) {
    const uint32_t slot = object.ref().slot();
    if (slot >= entryOfSlot_.size() || entryOfSlot_[slot] == kNone) return;
    const uint32_t index = entryOfSlot_[slot];
    Entry& e = entries_[index];
    // Its pairs lapse at the next step, unless it comes back before then and still overlaps.
    if (e.placed) departed_.push_back(e.id);
    e.object = nullptr;
    entryOfSlot_[slot] = kNone;
    // Reused only after the next step has taken it out of the sweep order.
    released_.push_back(index);
}

const std::vector<ContactSystem::Pair>& ContactSystem::step() {
    ++stepCount_;
    began_.clear();
    dirty_.clear();
    anyChanged_ = false;
    orderChanged_ = !released_.empty() || !fresh_.empty();
    dropReleased();
    for (const uint64_t id : departed_) markChanged(id);
    departed_.clear();
    for (const uint32_t i : fresh_) {
        Entry& e = entries_[i];
        if (!e.object) continue;
        e.position = static_cast<uint32_t>(order_.size());
        order_.push_back({kUnplaced, -kUnplaced, i});
    }
    fresh_.clear();

    for (const Span& span : order_) {
        Entry& e = entries_[span.entry];
        if (!e.placed || shapeStampOf(*e.object) != e.shapeStamp) refresh(e, span.entry);
    }
    const bool axisChanged = stepCount_ % kAxisSteps == 1 && chooseAxis();
    if (orderChanged_ || axisChanged) repairOrder(axisChanged);
    if (!anyChanged_) return began_;

    kept_.clear();
    for (const Key& k : pairs_)
        if (!changedNow(k.a) && !changedNow(k.b)) kept_.push_back(k);
    found_.clear();
    full_ = false;
    std::sort(dirty_.begin(), dirty_.end(), [this](uint32_t x, uint32_t y) {
        return entries_[x].position < entries_[y].position;
    });
    for (const uint32_t i : dirty_) {
        findPairsOf(i);
        if (full_) break;
    }
    std::sort(found_.begin(), found_.end());

    // What was found and was not overlapping before began now; the rest goes on.
    auto before = pairs_.begin();
    for (const Found& f : found_) {
        while (before != pairs_.end() && *before < f.key) ++before;
        if (before == pairs_.end() || f.key < *before) began_.push_back({f.a->ref(), f.b->ref()});
    }
    next_.clear();
    auto keptIt = kept_.begin();
    for (const Found& f : found_) {
        while (keptIt != kept_.end() && *keptIt < f.key) next_.push_back(*keptIt++);
        next_.push_back(f.key);
    }
    next_.insert(next_.end(), keptIt, kept_.end());
    pairs_.swap(next_);
    return began_;
}

void ContactSystem::dropReleased() {
    if (released_.empty()) return;
    std::erase_if(order_, [this](const Span& s) { return entries_[s.entry].object == nullptr; });
    for (std::size_t i = 0; i < order_.size(); ++i)
        entries_[order_[i].entry].position = static_cast<uint32_t>(i);
    free_.insert(free_.end(), released_.begin(), released_.end());
    released_.clear();
}

// Brings one volume's world shape up to date: its pose or collider changed since the shape was
// made, or it is new, or it was not placed (switched off, or nowhere). A volume whose shape really
// changed (or that just came) is tested again this step.
void ContactSystem::refresh(Entry& e, uint32_t index) {
    const Object& o = *e.object;
    const Collider& c = *o.collider();
    const bool wasPlaced = e.placed;
    e.shapeStamp = shapeStampOf(o);
    if (!c.enabled) {
        if (wasPlaced) markChanged(e.id);
        place(e, false);
        return;
    }
    const WorldVolume v = WorldVolume::of(o, c);
    const bool moved = !wasPlaced || !(v == e.volume);
    e.volume = v;
    if (!moved) return;
    if (wasPlaced) markChanged(e.id);
    place(e, finite(v.boundsMin) && finite(v.boundsMax));
    if (!e.placed) return;
    anyChanged_ = true;
    e.changedAt = stepCount_;
    dirty_.push_back(index);
}

void ContactSystem::place(Entry& e, bool placed) {
    e.placed = placed;
    Span& span = order_[e.position];
    span.lo = placed ? component(e.volume.boundsMin, axis_) : kUnplaced;
    span.hi = placed ? component(e.volume.boundsMax, axis_) : -kUnplaced;
    orderChanged_ = true;
}

void ContactSystem::markChanged(uint64_t id) {
    const uint32_t slot = slotOf(id);
    if (slot >= changedSlot_.size()) changedSlot_.resize(slot + 1, 0);
    changedSlot_[slot] = stepCount_;
    anyChanged_ = true;
}

bool ContactSystem::changedNow(uint64_t id) const {
    const uint32_t slot = slotOf(id);
    return slot < changedSlot_.size() && changedSlot_[slot] == stepCount_;
}

// Sweeps along the axis on which the volumes are most spread out; switches only when another axis
// is clearly wider, as a switch sorts the whole order again. True when it switched.
bool ContactSystem::chooseAxis() {
    Vec3 sum{}, sumSq{};
    std::size_t placed = 0;
    for (const Span& span : order_) {
        const Entry& e = entries_[span.entry];
        if (!e.placed) continue;
        sum += e.volume.center;
        sumSq += scale(e.volume.center, e.volume.center);
        ++placed;
    }
    if (placed == 0) return false;
    const float n = static_cast<float>(placed);
    const Vec3 mean = sum / n;
    const Vec3 var = sumSq / n - scale(mean, mean);
    const int widest = var.x >= var.y && var.x >= var.z ? 0 : (var.y >= var.z ? 1 : 2);
    if (widest == axis_ || !(component(var, widest) > 2 * component(var, axis_))) return false;
    axis_ = widest;
    for (Span& span : order_) {
        const Entry& e = entries_[span.entry];
        if (!e.placed) continue;
        span.lo = component(e.volume.boundsMin, axis_);
        span.hi = component(e.volume.boundsMax, axis_);
    }
    return true;
}

// Volumes seldom move far between steps, so the order of the last step is nearly right and an
// insertion sort repairs it in about one pass; a new axis or a crowd of arrivals sorts it anew.
void ContactSystem::repairOrder(bool sortAnew) {
    const auto before = [](const Span& a, const Span& b) {
        return a.lo < b.lo || (a.lo == b.lo && a.entry < b.entry);
    };
    if (sortAnew || dirty_.size() > order_.size() / 4 + 8) {
        std::sort(order_.begin(), order_.end(), before);
    } else {
        for (std::size_t i = 1; i < order_.size(); ++i)
            for (std::size_t j = i; j > 0 && before(order_[j], order_[j - 1]); --j)
                std::swap(order_[j], order_[j - 1]);
    }
    reach_.resize(order_.size());
    float reach = -kUnplaced;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        entries_[order_[i].entry].position = static_cast<uint32_t>(i);
        reach = std::max(reach, order_[i].hi);
        reach_[i] = reach;
    }
}

// Tests a moved volume against every placed volume whose extent along the axis meets its own.
// Of two moved volumes the one earlier in the order tests the pair.
void ContactSystem::findPairsOf(uint32_t index) {
    const Entry& d = entries_[index];
    const Span self = order_[d.position];
    for (std::size_t j = d.position + 1; j < order_.size(); ++j) {
        if (order_[j].lo > self.hi) break;
        if (!consider(d, entries_[order_[j].entry])) return;
    }
    for (std::size_t j = d.position; j-- > 0;) {
        if (reach_[j] < self.lo) break;  // nothing this early in the order reaches it
        if (order_[j].hi < self.lo) continue;
        const Entry& v = entries_[order_[j].entry];
        if (v.changedAt == stepCount_) continue;
        if (!consider(d, v)) return;
    }
}

// False once the pairs are full, which ends this step's search.
bool ContactSystem::consider(const Entry& d, const Entry& v) {
    if (!overlaps(d.volume, v.volume)) return true;
    if (kept_.size() + found_.size() >= kMaxPairs) {
        full_ = true;
        noteCap();
        return false;
    }
    if (d.id < v.id)
        found_.push_back({{d.id, v.id}, d.object, v.object});
    else
        found_.push_back({{v.id, d.id}, v.object, d.object});
    return true;
}

void ContactSystem::noteCap() {
    if (capped_) return;
    capped_ = true;
    Log::write("contacts", "more than " + std::to_string(kMaxPairs) +
                               " pairs of trigger volumes overlap at once; overlaps past that are "
                               "not noticed until one of their volumes moves");
}

}  // namespace platform
