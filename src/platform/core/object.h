#pragma once
// A scene object: a node of the level tree with a name, a tag, an active flag, a transform, its
// scripts and optional parts. Objects are made and owned by the Engine; scripts hold ObjectRefs.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object_ref.h"
#include "platform/core/parts.h"
#include "platform/core/transform.h"

namespace platform {

class Engine;
class Script;
class UiElement;
class AudioSource;
class Audio;

class Object {
public:
    Object(Engine& engine, ObjectRef self, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Engine& engine() const { return engine_; }
    ObjectRef ref() const { return self_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return active_; }
    // Kept up to date as objects are switched, moved to another parent and destroyed.
    bool activeInHierarchy() const { return inHierarchy_; }
    void setActive(bool active);

    bool destroyed() const { return destroyed_; }
    bool survivesLoads() const { return surviveLoads_; }
    void setSurvivesLoads(bool on) { surviveLoads_ = on; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    // Re-parents keeping the local values (world values follow the new parent).
    void setParent(Object* parent);
    Object* findChild(std::string_view name) const;
    std::string path() const;  // "/Top/Child"

    // Scripts, in the order they were added.
    const std::vector<std::unique_ptr<Script>>& scripts() const { return scripts_; }
    template <class T>
    T* script() const {
        for (const auto& s : scripts_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    Script* scriptByClass(std::string_view className, int ordinal = 1) const;

    // Parts.
    // The trigger volume is changed only through these, so that contacts know when it did.
    const Collider* collider() const { return collider_ ? &*collider_ : nullptr; }
    void setCollider(Collider c);
    void setColliderEnabled(bool on);  // nothing without a volume
    void removeCollider();
    // Rises whenever the volume is set, switched or removed.
    uint64_t colliderStamp() const { return colliderStamp_; }
    MeshRenderer* renderer() { return renderer_ ? &*renderer_ : nullptr; }
    MeshRenderer& addRenderer(MeshRenderer r) { return *(renderer_ = std::move(r)); }
    Camera* camera() { return camera_ ? &*camera_ : nullptr; }
    Camera& addCamera(Camera c) { return *(camera_ = c); }
    Light* light() { return light_ ? &*light_ : nullptr; }
    Light& addLight(Light l) { return *(light_ = l); }
    UiElement* ui() const { return ui_.get(); }
    UiElement& setUi(UiElement ui);
    AudioSource* audio() const { return audio_.get(); }
    // A sound source of its own, playing through `service` (none: silent).
    AudioSource& addAudio(Audio* service);

private:
    friend class Engine;

    // Tells this object and every object below it that is switched on that it went active or
    // inactive in the hierarchy: first every flag is set, then the engine hears of each.
    void propagateActivation(bool nowActive);
    void markHierarchy(bool nowActive);
    void announceActivation(bool nowActive);

    Engine& engine_;
    ObjectRef self_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool inHierarchy_ = true;  // active_ here and in every parent, and not destroyed
    bool destroyed_ = false;
    bool surviveLoads_ = false;
    Transform transform_{*this};
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Script>> scripts_;
    std::optional<Collider> collider_;
    uint64_t colliderStamp_ = 0;
    std::optional<MeshRenderer> renderer_;
    std::optional<Camera> camera_;
    std::optional<Light> light_;
    std::unique_ptr<UiElement> ui_;
    std::unique_ptr<AudioSource> audio_;
};

}  // namespace platform
