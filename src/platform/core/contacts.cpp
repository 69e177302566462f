/*
 * Places colliders in the world and reports which pairs have just begun to overlap. Each step
 * rebuilds the list of volumes, sorts them by where they start along one axis, and runs the exact
 * shape tests just on pairs whose extents meet on it. The sorted result is compared with that of
 * the step before, the one piece of state that has to last between calls. Touching counts as
 * overlapping in every test.
 */
#include "platform/core/contacts.h"

#include <algorithm>
#include <cmath>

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

// Picks the axis with the largest variance, mean of squares minus square of mean: centres at 0 and
// 10 give 50 - 25 = 25. An empty list divides by 1 and yields axis 0.
int widestAxis(const std::vector<Vec3>& centers) {
    Vec3 sum{}, sumSq{};
    for (const Vec3& c : centers) {
        sum += c;
        sumSq += scale(c, c);
    }
    const float n = static_cast<float>(std::max<std::size_t>(centers.size(), 1));
    const Vec3 mean = sum / n;
    const Vec3 var = sumSq / n - scale(mean, mean);
    return var.x >= var.y && var.x >= var.z ? 0 : (var.y >= var.z ? 1 : 2);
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

// The returned list belongs to the system and is overwritten by the next call.
const std::vector<ContactSystem::Pair>& ContactSystem::step(const std::vector<Object*>& objects) {
    entries_.clear();
    for (Object* o : objects) {
        const Collider* c = o->collider();
        if (c && c->enabled && o->activeInHierarchy())
            entries_.push_back({o, WorldVolume::of(*o, *c)});
    }
    centers_.clear();
    for (const auto& e : entries_) centers_.push_back(e.volume.center);
    const int axis = widestAxis(centers_);
    // Sort small (start, index) pairs rather than the volumes themselves.
    order_.clear();
    for (uint32_t i = 0; i < entries_.size(); ++i)
        order_.push_back({component(entries_[i].volume.boundsMin, axis), i});
    std::sort(order_.begin(), order_.end());

    current_.clear();
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const Entry& first = entries_[order_[i].second];
        const float end = component(first.volume.boundsMax, axis);
        for (std::size_t j = i + 1; j < order_.size(); ++j) {
            // Starts are in ascending order, so no later volume can reach this one either. With
            // extents [0,2], [1,3] and [5,6], the first is tested against the second and stops at
            // 5.
            if (order_[j].first > end) break;
            const Entry& second = entries_[order_[j].second];
            if (!overlaps(first.volume, second.volume)) continue;
            Object* a = first.object;
            Object* b = second.object;
            // The lower slot goes first, so a pair has the same key whichever of the two the sweep
            // meets first.
            if (b->ref().slot() < a->ref().slot()) std::swap(a, b);
            current_.push_back({a->ref().slot(), a->ref().generation(), b->ref().slot(),
                                b->ref().generation(), a, b});
        }
    }
    // set_difference needs both lists sorted; previous_ was sorted here a step ago.
    std::sort(current_.begin(), current_.end());

    began_.clear();
    std::vector<Key> fresh;
    std::set_difference(current_.begin(), current_.end(), previous_.begin(), previous_.end(),
                        std::back_inserter(fresh));
    // Keys in `fresh` are copied from current_, so their object pointers are from this step. Those
    // in previous_ may point at freed objects and must not be followed.
    for (const Key& k : fresh) began_.push_back({k.a->ref(), k.b->ref()});
    previous_.swap(current_);
    return began_;
}

}  // namespace platform
