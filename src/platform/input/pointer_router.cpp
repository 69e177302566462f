/*
 * Turns pointer positions and a steering direction into UI events on the engine's queue, and works
 * out where a ray meets a collider or where a world point falls on the screen. A press picks its
 * target once, through targetAt, and pressed_ keeps it until pointerUp or cancel, so moves in
 * between act on the pressed control even when the pointer has left it, while hovered_ follows the
 * pointer. The pressed look of a button and the handle of a joystick are set directly; slider
 * values, clicks and enter or exit go through the queue.
 */
#include "platform/input/pointer_router.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// How far across the screen a press must travel, more sideways than up or down, to be a swipe.
constexpr float kSwipeShare = 0.2f;
// A held steering key moves the slider by this share of its range per second at first, faster
// by kSteerGrowth every second it is held, up to kSteerFastest: a 0.12 s tap turns about 3 % of
// the range, 0.4 s about a sixth, and full lock from the middle takes about 0.85 s.
constexpr float kSteerSlowest = 0.3f;
// From 0.3 the pace reaches kSteerFastest after one second of holding: 0.3 + 0.7 * 1 = 1.0.
constexpr float kSteerGrowth = 0.7f;
constexpr float kSteerFastest = 1.0f;

// How many ancestors two objects share (0 when either is missing or they share none).
int sharedAncestors(const Object* a, const Object* b) {
    if (!a || !b) return 0;
    int shared = 0;
    // Both walks start at the parent, so an object is not counted as its own ancestor. Siblings
    // directly below a root share 1, siblings one level deeper share 2.
    for (const Object* p = a->parent(); p; p = p->parent())
        for (const Object* q = b->parent(); q; q = q->parent())
            if (p == q) ++shared;
    return shared;
}

Button* buttonOf(Object* o) {
    return o && o->ui() ? o->ui()->as<Button>() : nullptr;
}
Slider* sliderOf(Object* o) {
    return o && o->ui() ? o->ui()->as<Slider>() : nullptr;
}
Joystick* joystickOf(Object* o) {
    return o && o->ui() ? o->ui()->as<Joystick>() : nullptr;
}

float sliderValueAt(const Slider& s, const Rect& r, Vec2 p) {
    // A rectangle without extent gives t = 0, and so the minimum, instead of a division by zero.
    // With x = 100, width = 200 and a range of 0 to 10, a pointer at 150 gives t = 0.25 and the
    // value 2.5.
    const float t = s.vertical ? (r.height > 0 ? (p.y - r.y) / r.height : 0)
                               : (r.width > 0 ? (p.x - r.x) / r.width : 0);
    return s.min + std::clamp(t, 0.0f, 1.0f) * (s.max - s.min);
}

Vec2 joystickOffset(const Rect& r, Vec2 p) {
    // The shorter side sets the radius, and the floor of 1 keeps the division valid for an empty
    // rectangle. The offset is not limited here: in a 200 by 100 rectangle the radius is 50, so a
    // pointer 100 pixels right of the centre gives x = 2.
    const float radius = std::max(1.0f, std::min(r.width, r.height) * 0.5f);
    return {(p.x - (r.x + r.width * 0.5f)) / radius, (p.y - (r.y + r.height * 0.5f)) / radius};
}

// Slab test against a box in its own space.
std::optional<float> rayHitsBox(Vec3 o, Vec3 d, Vec3 lo, Vec3 hi) {
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    const float origin[3] = {o.x, o.y, o.z}, dir[3] = {d.x, d.y, d.z};
    const float mins[3] = {lo.x, lo.y, lo.z}, maxs[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, so it either misses outright or
        // the axis puts no limit on t.
        if (std::fabs(dir[i]) < 1e-12f) {
            if (origin[i] < mins[i] || origin[i] > maxs[i]) return std::nullopt;
            continue;
        }
        float t0 = (mins[i] - origin[i]) / dir[i], t1 = (maxs[i] - origin[i]) / dir[i];
        if (t0 > t1) std::swap(t0, t1);
        tNear = std::max(tNear, t0);
        tFar = std::min(tFar, t1);
        // The ray is inside the box only where the spans of the axes overlap; once the latest
        // entry lies after the earliest exit there is no such part.
        if (tNear > tFar) return std::nullopt;
    }
    if (tFar < 0) return std::nullopt;
    // A negative entry with an exit ahead means the ray starts inside the box, which counts as a
    // hit at 0.
    return std::max(tNear, 0.0f);
}

}  // namespace

std::optional<float> rayHitsCollider(Vec3 origin, Vec3 direction, Object& object) {
    const Collider* c = object.collider();
    if (!c || !c->enabled) return std::nullopt;
    const Transform& t = object.transform();
    // In the object's own space a scaled ray keeps its parameter t, so distances compare in world.
    const Vec3 o = t.inverseTransformPoint(origin);
    // Subtracting the transformed origin removes the translation and leaves a direction. It must
    // not be normalised, or t would no longer match the world ray.
    const Vec3 d = t.inverseTransformPoint(origin + direction) - o;
    if (c->shape == Collider::Shape::Box) {
        const Vec3 half = c->size * 0.5f;
        return rayHitsBox(o, d, c->center - half, c->center + half);
    }
    const Vec3 s = t.lossyScale();
    // A sphere stays a sphere under uneven scale: the largest axis scale sets its radius.
    const float worldRadius =
        c->radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    const Vec3 centre = t.transformPoint(c->center);
    const Vec3 m = origin - centre;
    const float a = dot(direction, direction);
    const float b = dot(m, direction);
    // Here b is half the usual linear coefficient, so the roots need no factor 2. From z = -5 with
    // direction z = 10 and a unit sphere at 0: a = 100, b = -50, disc = 2500 - 2400 = 100, and the
    // entry is (50 - 10) / 100 = 0.4.
    const float disc = b * b - a * (dot(m, m) - worldRadius * worldRadius);
    if (a <= 0 || disc < 0) return std::nullopt;
    const float tHit = (-b - std::sqrt(disc)) / a;
    const float tExit = (-b + std::sqrt(disc)) / a;
    if (tExit < 0) return std::nullopt;
    return std::max(tHit, 0.0f);
}

std::optional<Vec2> worldToScreenPoint(const Engine& engine, Vec3 world) {
    Object* camObject = engine.mainCamera();
    if (!camObject) return std::nullopt;
    const Camera& cam = *camObject->camera();
    const Transform& t = camObject->transform();
    const Vec3 local = t.rotation().inverse() * (world - t.position());
    if (local.z <= 0) return std::nullopt;
    const Vec2 screen = engine.screenSize();
    // Half the height of the view at the depth of the point; fov is the vertical angle in degrees.
    // At 90 degrees and depth 5 it is 5, so a point 2.5 above the axis has ny = 0.5 and lands at
    // three quarters of the screen height. Points outside the view give pixels outside the screen.
    const float halfHeight = std::tan(cam.fov * 0.5f * kDegToRad) * local.z;
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
    if (halfHeight <= 0) return std::nullopt;
    const float nx = local.x / (halfHeight * aspect), ny = local.y / halfHeight;
    return Vec2{(nx + 1) * 0.5f * screen.x, (ny + 1) * 0.5f * screen.y};
}

ObjectRef PointerRouter::sceneTargetAt(Vec2 p) const {
    Object* cam = engine_.mainCamera();
    if (!cam) return {};
    const Vec3 nearPoint = engine_.screenToWorldPoint({p.x, p.y, cam->camera()->nearClip});
    const Vec3 farPoint = engine_.screenToWorldPoint({p.x, p.y, cam->camera()->farClip});
    // The direction spans the near to the far plane and is the same for each object tested, so the
    // values of t can be compared directly. An object without scripts is skipped and does not
    // cover what lies behind it.
    const Vec3 dir = farPoint - nearPoint;
    Object* best = nullptr;
    float bestT = std::numeric_limits<float>::infinity();
    engine_.forEachObject([&](Object& o) {
        if (!o.collider() || o.scripts().empty() || !o.activeInHierarchy()) return;
        if (const auto t = rayHitsCollider(nearPoint, dir, o); t && *t < bestT) {
            bestT = *t;
            best = &o;
        }
    });
    return best ? best->ref() : ObjectRef{};
}

ObjectRef PointerRouter::targetAt(Vec2 p, const UiLayout& layout) const {
    if (const UiItem* item = layout.hit(p)) return item->object;
    return sceneTargetAt(p);
}

void PointerRouter::queue(UiEvent::Kind kind, ObjectRef target, float value) {
    // Dropping empty targets here lets callers pass hovered_ or pressed_ without a check of their
    // own.
    if (!target) return;
    engine_.queueUiEvent({kind, target, {}, value});
}

void PointerRouter::hoverOver(ObjectRef target) {
    if (target == hovered_) return;
    // The exit is queued before hovered_ changes, so scripts see the old object left before the
    // new one is entered.
    queue(UiEvent::Kind::PointerExit, hovered_);
    hovered_ = target;
    queue(UiEvent::Kind::PointerEnter, hovered_);
}

void PointerRouter::setPressedLook(bool on) {
    if (Button* b = buttonOf(pressed_.get())) b->pressed = on && b->clickable();
}

void PointerRouter::follow(Vec2 p, const UiLayout& layout) {
    const UiItem* item = layout.find(pressed_);
    Object* o = pressed_.get();
    // A pressed scene object has no item in the layout, so there is nothing to move or redraw for
    // it.
    if (!item || !o) return;
    if (Slider* s = sliderOf(o); s && s->interactable)
        queue(UiEvent::Kind::SliderValue, pressed_, sliderValueAt(*s, item->rect, p));
    if (Joystick* j = joystickOf(o)) j->setHandle(joystickOffset(item->rect, p));
    if (buttonOf(o)) setPressedLook(item->reach.contains(p));
}

void PointerRouter::pointerDown(Vec2 p, const UiLayout& layout, bool touch) {
    Input& input = engine_.input();
    if (touch)
        input.placePointer(p);
    else
        input.movePointer(p);
    input.setPointerHeld(true);
    held_ = true;
    downAt_ = p;
    const ObjectRef target = targetAt(p, layout);
    hoverOver(target);
    // pressed_ must be set before the calls below, which all read it. The closing follow makes a
    // slider or joystick react to the press itself, without waiting for a move.
    pressed_ = target;
    queue(UiEvent::Kind::PointerDown, pressed_);
    setPressedLook(true);
    follow(p, layout);
}

void PointerRouter::pointerMove(Vec2 p, const UiLayout& layout) {
    engine_.input().movePointer(p);
    hoverOver(targetAt(p, layout));
    if (held_) follow(p, layout);
}

void PointerRouter::pointerUp(Vec2 p, const UiLayout& layout, bool touch) {
    Input& input = engine_.input();
    input.movePointer(p);
    input.setPointerHeld(false);
    held_ = false;
    const ObjectRef over = targetAt(p, layout);
    // The look and the joystick are reset while pressed_ still names the object, and swipe reads
    // it too, so it is cleared only after them.
    setPressedLook(false);
    if (Joystick* j = joystickOf(pressed_.get())) j->release();
    queue(UiEvent::Kind::PointerUp, pressed_);
    if (pressed_ && over == pressed_ && buttonOf(pressed_.get()))
        queue(UiEvent::Kind::Click, pressed_);
    else
        swipe(downAt_, p, layout);
    pressed_ = {};
    hoverOver(touch ? ObjectRef{} : over);
}

void PointerRouter::swipe(Vec2 from, Vec2 to, const UiLayout& layout) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    // On a screen 1000 wide the travel must be at least 200, and at least twice the vertical part:
    // 300 across with 160 up is refused, since 300 < 320.
    if (std::abs(dx) < kSwipeShare * layout.screenSize().x || std::abs(dx) < 2 * std::abs(dy))
        return;
    const Swipe way = dx < 0 ? Swipe::Left : Swipe::Right;
    // The page turner of the page the swipe began on (sharing the most ancestors with what it
    // pressed), else the one nearest the swipe's height.
    ObjectRef best;
    int bestKin = -1;
    float bestDistance = 0;
    for (const UiItem& item : layout.items()) {
        const UiElement* element = item.element();
        const Button* b = element ? element->as<Button>() : nullptr;
        if (!b || b->swipe != way || !b->clickable() || !item.object->activeInHierarchy()) continue;
        const int kin = sharedAncestors(pressed_.get(), item.object.get());
        const float distance = std::abs(item.rect.y + item.rect.height / 2 - from.y);
        // Kinship outranks distance: a button sharing 3 ancestors beats a closer one sharing 2.
        // When nothing was pressed every kin is 0 and height alone decides; on a full tie the
        // earlier item stays.
        if (!best || kin > bestKin || (kin == bestKin && distance < bestDistance)) {
            best = item.object;
            bestKin = kin;
            bestDistance = distance;
        }
    }
    if (best) queue(UiEvent::Kind::Click, best);
}

void PointerRouter::leave() {
    if (!held_) hoverOver({});
}

void PointerRouter::cancel() {
    engine_.input().setPointerHeld(false);
    // Everything that reads pressed_ comes before it is cleared. The press ends with PointerUp but
    // no Click.
    setPressedLook(false);
    if (Joystick* j = joystickOf(pressed_.get())) j->release();
    if (held_) queue(UiEvent::Kind::PointerUp, pressed_);
    held_ = false;
    pressed_ = {};
    hoverOver({});
}

void PointerRouter::beforeFrame() {
    if (held_ && pressed_) queue(UiEvent::Kind::Drag, pressed_);
}

void PointerRouter::steer(float direction, float realDt, const UiLayout& layout) {
    // Releasing the key counts as a change too, so the caller has to pass 0 then; otherwise a
    // second tap the same way would go on at the faster pace.
    if (direction != steerDirection_) steerHeld_ = 0;
    steerDirection_ = direction;
    if (direction == 0) return;
    // The pace over this frame: the mean of its start and its end.
    const float pace =
        std::min(kSteerFastest, kSteerSlowest + kSteerGrowth * (steerHeld_ + realDt / 2));
    steerHeld_ += realDt;
    for (const UiItem& item : layout.items()) {
        const UiElement* element = item.element();
        const Slider* s = element ? element->as<Slider>() : nullptr;
        if (!s || !s->interactable || s->vertical || !item.object.activeInHierarchy()) continue;
        // After 0.5 s of holding, a frame of 0.1 s has the pace 0.3 + 0.7 * 0.55 = 0.685, so a
        // range of 10 moves by 0.685. Scaling by the range makes all sliders take equally long.
        const float step = (s->max - s->min) * pace * realDt * direction;
        queue(UiEvent::Kind::SliderValue, item.object, s->value + step);
        return;
    }
}

}  // namespace platform
