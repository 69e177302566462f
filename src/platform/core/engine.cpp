#include "platform/core/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/core/contacts.h"
#include "platform/core/script.h"
#include "platform/core/template.h"
#include "platform/core/ui_element.h"
#include "platform/prefs/prefs.h"

namespace platform {
namespace {

// How long a one-shot effect stays on before it switches itself off, so that the next switch-on
// plays it again (its sound runs on to its end): long enough for its burst to be seen.
constexpr double kOneShotShown = 0.1;

}  // namespace

Engine::Engine() : prefs_(std::make_unique<Prefs>()), contacts_(std::make_unique<ContactSystem>()) {
    void_ = std::make_unique<Object>(*this, ObjectRef{}, "(missing)");
    void_->active_ = false;
    void_->inHierarchy_ = false;
    slots_.emplace_back();  // slot 0 is never used, so a default ObjectRef is always empty
}

Engine::~Engine() {
    clearLevel();
    // clearLevel spares the roots that survive loads, so they are destroyed here. Destroying a
    // parent empties its children's slots as well, and the test skips those.
    for (auto slot = slots_.rbegin(); slot != slots_.rend(); ++slot)
        if (slot->object) destroyNow(*slot->object);
    compactScripts();
    sequences_.endAll();
}

// --- frame ----------------------------------------------------------------------------------

void Engine::frame(double realDt) {
    copiesThisFrame_ = 0;
    applyPendingLevel();
    time_.advance(realDt);
    deliverInput();
    startScripts();
    updateScripts();
    sequences_.resumeDue(time_.time);
    deliverContacts();
    endOfFrame();
}

void Engine::setTimeScale(float s) {
    // Zero, negative, infinite and NaN values all become 0.
    time_.timeScale = std::isfinite(s) && s > 0 ? s : 0;
}

// --- levels ---------------------------------------------------------------------------------

void Engine::loadLevel(int index) {
    pendingLevel_ = index;
}

bool Engine::loadLevelNow(int index, std::string* error) {
    pendingLevel_ = -1;
    return replaceLevel(index, error);
}

void Engine::applyPendingLevel() {
    if (pendingLevel_ < 0) return;
    const int index = pendingLevel_;
    // Cleared before the load, so a loadLevel call made while the new level is being built is kept
    // for the next frame.
    pendingLevel_ = -1;
    replaceLevel(index, nullptr);
}

bool Engine::replaceLevel(int index, std::string* error) {
    std::string message;
    std::unique_ptr<LevelSource::Plan> plan;
    if (!levelSource_) {
        message = "no levels are available";
    } else if (index < 0 || index >= levelSource_->levelCount()) {
        message = "there is no level " + std::to_string(index);
    } else {
        plan = levelSource_->prepare(index, message);
    }
    if (!plan) {
        lastLevelError_ = message;
        Log::write("level", "level " + std::to_string(index) + " not loaded: " + message);
        if (error) *error = message;
        return false;
    }
    clearLevel();
    levelIndex_ = index;
    for (const auto& hook : buildingHooks_) hook(index);
    plan->build(*this);
    lastLevelError_.clear();
    ++levelLoads_;
    for (const auto& hook : levelHooks_) hook(index);
    return true;
}

void Engine::clearLevel() {
    diagnostics_.flush();
    // Last first: each one then leaves the end of the list, which costs nothing to shorten.
    const std::vector<Object*> roots = rootObjects_;
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
        if (!(*root)->surviveLoads_) destroyNow(**root);
    // What was asked of the survivors still holds (a destroy, a click, a contact); what was asked
    // of the rest went with them. Remembered contact pairs of gone objects lapse at the next
    // contact phase, while two survivors that still overlap do not touch anew.
    std::erase_if(destroyQueue_, [](const ObjectRef& r) { return !r; });
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });
    std::erase_if(uiEvents_, [](const UiEvent& e) { return !e.target; });
    std::erase_if(injectedContacts_,
                  [](const InjectedContact& c) { return !c.target || !c.other; });
    compactScripts();
    environment_ = Environment{};
}

// --- objects --------------------------------------------------------------------------------

Object& Engine::createObject(std::string name, Object* parent) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object =
        std::make_unique<Object>(*this, ObjectRef{this, index, slot.generation}, std::move(name));
    Object& o = *slot.object;
    if (parent) {
        o.parent_ = parent;
        o.inHierarchy_ = parent->inHierarchy_;
        parent->children_.push_back(&o);
    } else {
        rootObjects_.push_back(&o);
    }
    ++liveObjects_;
    ++structureGeneration_;
    return o;
}

Script& Engine::addScript(Object& object, std::string className, std::unique_ptr<Script> script) {
    script->object_ = &object;
    script->className_ = std::move(className);
    Script& s = *script;
    object.scripts_.push_back(std::move(script));
    s.order_ = nextScriptOrder_++;
    if (object.inHierarchy_) queueStart(s);
    return s;
}

// The heap's top is the script earliest in script order.
bool Engine::laterInScriptOrder(const Script* a, const Script* b) {
    return a->order_ > b->order_;
}

void Engine::queueStart(Script& script) {
    if (script.started_ || script.queuedToStart_) return;
    script.queuedToStart_ = true;
    toStart_.push_back(&script);
    std::push_heap(toStart_.begin(), toStart_.end(), laterInScriptOrder);
}

// A script woken while the update phase runs is updated in it if it comes later in script order
// than the script updating (as a walk of all scripts would reach it), otherwise from the next.
void Engine::listForUpdates(Script& script) {
    if (script.listedForUpdates_) return;
    script.listedForUpdates_ = true;
    if (updating_ && script.order_ < updating_->order_) {
        updateLater_.push_back(&script);
        return;
    }
    const auto at =
        std::lower_bound(updateList_.begin(), updateList_.end(), &script,
                         [](const Script* a, const Script* b) { return a->order_ < b->order_; });
    updateList_.insert(at, &script);
}

void Engine::awake(Script& script) {
    script.awake();
}

ObjectRef Engine::instantiate(const Template& t, Vec3 position, Quat rotation, Object* parent) {
    if (refuseCopy(t)) return {};
    // Counted before the copy is built, so copies requested during the build count towards the
    // same limit.
    ++copiesThisFrame_;
    return t.instantiate(*this, position, rotation, parent);
}

// Returns true when the copy must not be made, and instantiate then gives back an empty reference.
// Each of the two limits has its own flag, so a runaway template doesn't fill the log, and
// overload_ keeps the first cause.
bool Engine::refuseCopy(const Template& t) {
    const bool tooMany = liveObjects_ >= kMaxLiveObjects;
    const bool tooFast = copiesThisFrame_ >= kMaxCopiesPerFrame;
    if (!tooMany && !tooFast) return false;
    bool& logged = tooMany ? liveCapLogged_ : frameCapLogged_;
    if (!logged) {
        logged = true;
        const std::string cause =
            tooMany
                ? "copies of \"" + t.name() + "\" refused: " + std::to_string(liveObjects_) +
                      " live objects, the most the game holds is " + std::to_string(kMaxLiveObjects)
                : "copies of \"" + t.name() + "\" refused: " + std::to_string(kMaxCopiesPerFrame) +
                      " copies made in one frame, the most the game makes";
        Log::write("engine", cause + " (a template that copies itself?)");
        if (overload_.empty()) overload_ = cause;
    }
    return true;
}

// Even without a delay the object lives until the end of the frame. Asking twice does no harm,
// since the second reference no longer resolves when its turn comes.
void Engine::destroy(ObjectRef object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0)
        delayedDestroys_.push_back({time_.time + delaySeconds, object});
    else
        destroyQueue_.push_back(object);
}

void Engine::destroyImmediate(Object& object) {
    destroyNow(object);  // its scripts leave the lists at the end of the frame, not mid-phase
}

void Engine::destroyNow(Object& object) {
    if (object.destroyed_) return;
    if (object.inHierarchy_) object.propagateActivation(false);
    object.destroyed_ = true;
    object.inHierarchy_ = false;
    while (!object.children_.empty()) {
        Object* child = object.children_.back();
        child->active_ = false;  // already told it went inactive along with its parent
        destroyNow(*child);
    }
    detach(object.parent_ ? object.parent_->children_ : rootObjects_, object);
    const uint32_t index = object.self_.slot();
    Slot& slot = slots_[index];
    // Freed once the script list no longer points at its scripts (end of frame).
    graveyard_.push_back(std::move(slot.object));
    ++slot.generation;
    freeSlots_.push_back(index);
    --liveObjects_;
    ++structureGeneration_;
}

// Searched from the end, where objects made last and destroyed or moved first are, so clearing a
// level or building one takes time in step with its objects.
void Engine::detach(std::vector<Object*>& siblings, const Object& object) {
    // A reverse iterator's base is one place after its element, hence the step before converting.
    // For B in {A, B, C}, found.base() is at C and next(found).base() is at B.
    const auto found = std::find(siblings.rbegin(), siblings.rend(), &object);
    if (found != siblings.rend()) siblings.erase(std::next(found).base());
}

Object* Engine::resolve(const ObjectRef& ref) const {
    const uint32_t index = ref.slot();
    if (index == 0 || index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    // The generation catches a slot that was emptied or reused. The destroyed_ test covers the
    // time inside destroyNow when children are being removed but the parent's generation hasn't
    // risen yet.
    if (slot.generation != ref.generation() || !slot.object || slot.object->destroyed_)
        return nullptr;
    return slot.object.get();
}

Object& Engine::voidObject() {
    return *void_;
}

std::vector<Object*> Engine::roots() const {
    return rootObjects_;
}

// Visits parents before children and siblings in order; pushing in reverse puts the first sibling
// on top of the stack. Children are read after the visit, so any that `visit` adds to the object
// are visited too.
void Engine::forEachObject(const std::function<void(Object&)>& visit) const {
    std::vector<Object*> stack(rootObjects_.rbegin(), rootObjects_.rend());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        visit(*o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
}

// Walks a path such as "Room/Door" from the roots, one name per level; a leading slash is
// optional. The first sibling with a matching name is taken without going back to try another, and
// inactive objects match too. An empty path, or "/" alone, finds nothing.
Object* Engine::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    if (path.front() == '/') path.remove_prefix(1);
    const std::vector<Object*>* level = &rootObjects_;
    Object* found = nullptr;
    while (!path.empty()) {
        const auto cut = path.find('/');
        const std::string_view part = path.substr(0, cut);
        found = nullptr;
        for (Object* o : *level)
            if (o->name_ == part) {
                found = o;
                break;
            }
        if (!found) return nullptr;
        level = &found->children_;
        path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    }
    return found;
}

namespace {

// The first object in level order (depth first) that `match` accepts; stops there.
template <class Match>
Object* firstInLevelOrder(const std::vector<Object*>& roots, Match match) {
    std::vector<Object*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (match(*o)) return o;
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it)
            stack.push_back(*it);
    }
    return nullptr;
}

}  // namespace

Object* Engine::findByName(std::string_view name) const {
    return firstInLevelOrder(rootObjects_, [name](const Object& o) { return o.name_ == name; });
}

Object* Engine::findWithTag(std::string_view tag) const {
    return firstInLevelOrder(rootObjects_, [tag](const Object& o) { return o.tag_ == tag; });
}

Object* Engine::mainCamera() const {
    // Called every frame by the camera scripts: stopping at the first match keeps it cheap.
    return firstInLevelOrder(rootObjects_, [](const Object& o) {
        return o.camera_ && o.camera_->main && o.camera_->enabled && o.activeInHierarchy();
    });
}

// Takes pixels in x and y and the distance in front of the camera in z. With a field of view of
// 60, z = 10 and an 800 by 600 screen, pixel (800, 300) has half height 5.77 and becomes local
// (7.70, 0, 10), which is then turned and moved by the camera. Without a main camera the input
// comes back unchanged, and a screen without size maps to the centre line.
Vec3 Engine::screenToWorldPoint(Vec3 screen) const {
    Object* camObject = mainCamera();
    if (!camObject) return screen;
    const Camera& cam = *camObject->camera();
    const float aspect = screenSize_.y > 0 ? screenSize_.x / screenSize_.y : 1;
    const float halfHeight = std::tan(cam.fov * 0.5f * kDegToRad) * screen.z;
    const float nx = screenSize_.x > 0 ? screen.x / screenSize_.x * 2 - 1 : 0;
    const float ny = screenSize_.y > 0 ? screen.y / screenSize_.y * 2 - 1 : 0;
    const Vec3 local{nx * halfHeight * aspect, ny * halfHeight, screen.z};
    const Transform& t = camObject->transform();
    return t.rotation() * local + t.position();
}

void Engine::onActivationChanged(Object& object, bool nowActive) {
    if (object.collider_) {
        if (nowActive)
            contacts_->track(object);
        else
            contacts_->untrack(object);
    }
    for (auto& s : object.scripts_) {
        if (nowActive && s->started_)
            listForUpdates(*s);
        else if (nowActive)
            queueStart(*s);
        else
            sequences_.endAllOf(s.get());
    }
    if (!nowActive && !object.scripts_.empty()) updateListStale_ = true;
    if (object.audio_) {
        if (nowActive && object.audio_->playOnAwake()) object.audio_->play();
        if (!nowActive) object.audio_->stop();
        if (nowActive && object.audio_->oneShot())
            oneShotsShown_.push_back({time_.time + kOneShotShown, object.ref()});
    }
}

// --- phases ---------------------------------------------------------------------------------

void Engine::deliverInput() {
    input_.beginFrame();
    for (bool down : backEvents_) input_.setBack(down);
    backEvents_.clear();
    // Taken out before delivery, so events posted by a handler wait for the next frame rather than
    // growing the list being walked. A moved-from vector has no promised content, hence the clear.
    auto events = std::move(uiEvents_);
    uiEvents_.clear();
    for (const auto& e : events) deliverUiEvent(e);
}

namespace {

template <class Handler>
void toScripts(Object& o, Handler handler) {
    // Copy: a handler may add scripts to the object.
    std::vector<Script*> scripts;
    for (const auto& s : o.scripts()) scripts.push_back(s.get());
    for (Script* s : scripts)
        if (s->enabled() && o.activeInHierarchy()) handler(*s);
}

}  // namespace

void Engine::deliverUiEvent(const UiEvent& e) {
    Object* o = e.target.get();
    if (!o || !o->activeInHierarchy()) return;
    Button* button = o->ui() ? o->ui()->as<Button>() : nullptr;
    switch (e.kind) {
        case UiEvent::Kind::Click:
            // A button that can't be clicked keeps the click from the scripts as well; an object
            // without a button passes it straight to them.
            if (button && !button->clickable()) return;
            if (button) button->onClick.invoke();
            toScripts(*o, [](Script& s) { s.onClick(); });
            break;
        case UiEvent::Kind::PointerDown:
            toScripts(*o, [](Script& s) { s.onPointerDown(); });
            break;
        case UiEvent::Kind::PointerUp:
            toScripts(*o, [](Script& s) { s.onPointerUp(); });
            break;
        case UiEvent::Kind::PointerEnter:
            toScripts(*o, [](Script& s) { s.onPointerEnter(); });
            break;
        case UiEvent::Kind::PointerExit:
            toScripts(*o, [](Script& s) { s.onPointerExit(); });
            break;
        case UiEvent::Kind::Drag:
            // Added before the handlers run, so onDrag can already read the movement.
            input_.addPointerDelta(e.delta);
            toScripts(*o, [](Script& s) { s.onDrag(); });
            break;
        case UiEvent::Kind::SliderValue:
            if (auto* slider = o->ui() ? o->ui()->as<Slider>() : nullptr;
                slider && slider->interactable)
                slider->setValue(e.value);
            break;
    }
}

void Engine::startScripts() {
    // Scripts added while starting start next frame. A script whose object a start() switches on
    // joins the heap: later in script order than the one starting, it starts in this pass;
    // earlier, it is put back for the next frame.
    const uint64_t addedBefore = nextScriptOrder_;
    uint64_t reached = 0;
    startLater_.clear();
    while (!toStart_.empty()) {
        Script* s = toStart_.front();
        if (s->order_ >= addedBefore) break;
        std::pop_heap(toStart_.begin(), toStart_.end(), laterInScriptOrder);
        toStart_.pop_back();
        if (!s->object_->inHierarchy_) {
            s->queuedToStart_ = false;  // back when its object is switched on
            continue;
        }
        if (!s->enabled_ || s->order_ < reached) {
            startLater_.push_back(s);
            continue;
        }
        reached = s->order_;
        s->queuedToStart_ = false;
        s->started_ = true;
        listForUpdates(*s);
        s->start();
    }
    for (Script* s : startLater_) {
        toStart_.push_back(s);
        std::push_heap(toStart_.begin(), toStart_.end(), laterInScriptOrder);
    }
}

void Engine::updateScripts() {
    // By index: scripts woken by an update join the list behind the one updating.
    for (std::size_t i = 0; i < updateList_.size(); ++i) {
        Script* s = updateList_[i];
        if (!s->enabled_ || !s->object_->inHierarchy_) continue;
        updating_ = s;
        s->update();
    }
    updating_ = nullptr;
    mergeUpdateList();
}

void Engine::mergeUpdateList() {
    const auto byOrder = [](const Script* a, const Script* b) { return a->order_ < b->order_; };
    if (!updateLater_.empty()) {
        std::sort(updateLater_.begin(), updateLater_.end(), byOrder);
        const auto middle =
            updateList_.insert(updateList_.end(), updateLater_.begin(), updateLater_.end());
        std::inplace_merge(updateList_.begin(), middle, updateList_.end(), byOrder);
        updateLater_.clear();
    }
    if (!updateListStale_) return;
    updateListStale_ = false;
    std::erase_if(updateList_, [](Script* s) {
        if (s->object_->inHierarchy_) return false;
        s->listedForUpdates_ = false;  // back when its object is switched on
        return true;
    });
}

void Engine::deliverContacts() {
    std::vector<InjectedContact> pairs;
    for (const auto& p : contacts_->step()) {
        pairs.push_back({p.a, p.b});
        pairs.push_back({p.b, p.a});
    }
    for (const auto& c : injectedContacts_) {
        pairs.push_back(c);
        pairs.push_back({c.other, c.target});
    }
    injectedContacts_.clear();
    for (const auto& [targetRef, otherRef] : pairs) {
        Object* target = targetRef.get();
        Object* other = otherRef.get();
        if (!target || !other) continue;
        // A volume removed or switched off by an earlier handler this frame triggers nothing.
        const Collider* ct = target->collider();
        const Collider* co = other->collider();
        if (!ct || !co || !ct->enabled || !co->enabled) continue;
        if (!target->activeInHierarchy() || !other->activeInHierarchy()) continue;
        toScripts(*target, [other](Script& s) { s.onContact(*other); });
    }
}

void Engine::switchOffPlayedOneShots() {
    std::erase_if(oneShotsShown_, [this](const DelayedDestroy& shown) {
        if (shown.due > time_.time) return false;
        // A target destroyed in the meantime resolves to null, and its entry is simply dropped.
        if (Object* o = shown.target.get(); o && o->activeSelf()) o->setActive(false);
        return true;
    });
}

void Engine::endOfFrame() {
    switchOffPlayedOneShots();
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (it->due <= time_.time) {
            destroyQueue_.push_back(it->target);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // The list is moved out, so destroys requested while these run go into a fresh queue for the
    // next frame. A reference whose object already went with its parent resolves to null and is
    // passed over.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (const ObjectRef& r : queue)
        if (Object* o = r.get()) destroyNow(*o);
    compactScripts();
}

void Engine::compactScripts() {
    if (graveyard_.empty()) return;
    const auto gone = [](const Script* s) { return s->object_->destroyed_; };
    std::erase_if(updateList_, gone);
    if (std::erase_if(toStart_, gone) > 0)
        std::make_heap(toStart_.begin(), toStart_.end(), laterInScriptOrder);
    graveyard_.clear();
}

}  // namespace platform
