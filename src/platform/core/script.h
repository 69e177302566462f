#pragma once
// The base of every game script. A script lives on one scene object; the engine calls its
// handlers in the fixed order of the frame (see docs/frame.md).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/sequence.h"
#include "platform/core/time.h"

namespace platform {

class Engine;
class Prefs;
class Input;
class Random;
class RewardedVideoListener;
class ImageEffect;

class Script {
public:
    Script() = default;
    virtual ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    // Level-set fields and bindable operations; see fields.h.
    virtual void fields(Fields&) {}

    virtual void awake() {}   // when created, with its level or its copy
    virtual void start() {}   // once, before the first update, when enabled on an active object
    virtual void update() {}  // every frame while enabled on an active object
    virtual void onContact(Object& /*other*/) {}
    virtual void onClick() {}
    virtual void onDrag() {}
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}
    // After the camera on this script's object has drawn a frame (window and pictures only).
    virtual void onRenderImage(ImageEffect& /*effect*/) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool started() const { return started_; }
    const std::string& className() const { return className_; }

    Object& object() const { return *object_; }
    Transform& transform() const { return object_->transform(); }
    Engine& engine() const;

protected:
    // Shortcuts to the engine that most scripts use.
    Prefs& prefs() const;
    const Time& time() const;
    Input& input() const;
    Random& random() const;
    float timeScale() const;
    void setTimeScale(float s) const;
    void loadLevel(int index) const;
    int levelIndex() const;
    ObjectRef instantiate(const TemplateRef& t, Vec3 position, Quat rotation) const;
    void destroy(ObjectRef target, float delaySeconds = 0) const;
    void log(std::string_view message) const;

    // Sequences start when their coroutine is called; this only makes the intent read clearly.
    void startSequence(Sequence) const {}
    static WaitSeconds wait(float seconds) { return {seconds}; }

    // Listens to the rewarded-video service until this script goes with its level.
    void listenToAds(RewardedVideoListener* listener);

private:
    friend class Engine;
    friend class SequenceScheduler;

    Object* object_ = nullptr;
    std::string className_;
    bool enabled_ = true;
    bool started_ = false;
    bool queuedToStart_ = false;
    bool listedForUpdates_ = false;
    uint64_t order_ = 0;  // script order: when it was added
    std::vector<uint32_t> sequenceSlots_;
    std::vector<RewardedVideoListener*> adListeners_;
};

}  // namespace platform
