/*
 * Turns a checked level description into live engine objects, and later makes copies of its
 * templates along the same path. buildLevel and instantiate both end in buildTree and differ in
 * the parent, the root pose and where references resolve. They share the material map and
 * levelObjects_: a level build fills levelObjects_ before it binds fields, and template copies
 * look up their level targets in it. A copy whose fields point into the level therefore needs
 * buildLevel to have run first.
 */
#include "platform/levelfile/level_runtime.h"

#include "platform/audio/audio_source.h"
#include "platform/core/script.h"
#include "platform/core/script_registry.h"
#include "platform/core/ui_element.h"
#include "platform/levelfile/field_binder.h"
#include "platform/levelfile/field_visitors.h"

namespace platform::levelfile {
namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Script;

// Resolves targets to the objects of the build in progress (a copy) and of the level.
class TreeBindings final : public BindContext {
public:
    // Keeps references, not copies: the runtime and the object list must outlive the bindings, as
    // the local list in buildTree does.
    TreeBindings(LevelRuntime& runtime, const std::vector<ObjectRef>& own, bool isLevel)
        : runtime_(runtime), own_(own), isLevel_(isLevel) {}

    ObjectRef object(const ObjectTarget& t) const override {
        // In a level build every target is looked up in the tree being made; in a template copy
        // only Scope::Copy is, and the rest go to the level's objects. With 3 objects, index 2
        // gives the last one, while -1 and 3 give an empty reference.
        const auto& objects = t.scope == Scope::Copy || isLevel_ ? own_ : runtime_.levelObjects();
        if (t.index < 0 || static_cast<std::size_t>(t.index) >= objects.size()) return {};
        return objects[t.index];
    }
    Script* script(const ScriptTarget& t, ObjectRef& owner) const override {
        // The owner is set first, so the caller gets it even when the object has no such script.
        owner = object(t.object);
        Object* o = owner.get();
        return o ? o->scriptByClass(t.className, t.ordinal) : nullptr;
    }
    platform::TemplateRef templateRef(const TemplateTarget& t) const override {
        // A negative index means no template; any other is passed on without a range check.
        return t.index < 0 ? nullptr : runtime_.templateRef(t.index);
    }
    platform::MaterialRef material(const MaterialTarget& t) const override {
        return t.name.empty() ? nullptr : runtime_.sharedMaterial(t.name);
    }

private:
    LevelRuntime& runtime_;
    const std::vector<ObjectRef>& own_;
    bool isLevel_;
};

// The result is never null: settings written on the object win over a name, and a missing material
// or an unknown name gives a default one.
platform::MaterialRef rendererMaterial(const RendererDesc& desc, const LevelDesc& level) {
    if (!desc.material) return std::make_shared<platform::Material>();
    if (desc.material->own) return std::make_shared<platform::Material>(*desc.material->own);
    // The renderer's own copy: recolouring it leaves the named material and its other users alone.
    const auto it = level.materials.find(desc.material->name);
    return std::make_shared<platform::Material>(it != level.materials.end() ? it->second
                                                                            : platform::Material{});
}

void addParts(Object& o, const ObjectDesc& desc, const LevelDesc& level, platform::Engine& engine) {
    if (desc.collider) o.setCollider(*desc.collider);
    if (desc.renderer) {
        platform::MeshRenderer r;
        r.mesh = desc.renderer->mesh;
        r.visible = desc.renderer->visible;
        r.castShadows = desc.renderer->castShadows;
        r.material = rendererMaterial(*desc.renderer, level);
        o.addRenderer(std::move(r));
    }
    if (desc.camera) o.addCamera(*desc.camera);
    if (desc.light) o.addLight(*desc.light);
    if (desc.ui) {
        auto& ui = o.setUi(platform::UiElement(desc.ui->control, desc.ui->layout));
        ui.setBlocksPointer(desc.ui->blocksPointer);
    }
    if (desc.audio) {
        auto& audio = o.addAudio(engine.services().audio);
        if (!desc.audio->clip.empty()) audio.setClipName(desc.audio->clip);
        audio.setLoop(desc.audio->loop);
        audio.setVolume(desc.audio->volume);
        // Only recorded here; buildTree starts the sound after the scripts are awake.
        audio.setPlayOnAwake(desc.audio->playOnAwake);
        audio.setOneShot(desc.audio->oneShot);
    }
}

Object& makeObject(platform::Engine& engine, const ObjectDesc& desc, Object* parent) {
    Object& o = engine.createObject(desc.name, parent);
    if (!desc.active) o.setActive(false);
    o.setTag(desc.tag);
    o.setSurvivesLoads(desc.surviveLoads);
    auto& t = o.transform();
    t.setLocalPosition(desc.position);
    t.setLocalEulerAngles(desc.rotation);
    t.setLocalScale(desc.scale);
    return o;
}

// Connects sliders to script methods by letting the script's fields() visit a MethodFinder for the
// wanted name. The scripts must already be on their objects. A link whose slider, script or method
// is not found is passed over without an error.
void bindMethods(const CompiledTree& tree, const std::vector<ObjectRef>& objects,
                 const BindContext& bindings) {
    for (const MethodBinding& b : tree.methods) {
        Object* sliderObject = objects[b.slider].get();
        auto* slider = sliderObject && sliderObject->ui()
                           ? sliderObject->ui()->as<platform::Slider>()
                           : nullptr;
        ObjectRef owner;
        Script* script = bindings.script(b.target, owner);
        if (!slider || !script) continue;
        MethodFinder finder(b.method);
        script->fields(finder);
        if (finder.found) slider->onValueChanged.push_back({owner, std::move(finder.found)});
    }
}

}  // namespace

platform::ObjectRef FileTemplate::instantiate(platform::Engine& engine, platform::Vec3 position,
                                              platform::Quat rotation,
                                              platform::Object* parent) const {
    return runtime_.instantiate(index_, engine, position, rotation, parent);
}

std::shared_ptr<LevelRuntime> LevelRuntime::create(std::shared_ptr<const CompiledLevel> level) {
    // The constructor is private, so make_shared cannot reach it. The runtime must be held by a
    // shared_ptr, because templateRef calls shared_from_this.
    return std::shared_ptr<LevelRuntime>(new LevelRuntime(std::move(level)));
}

// Templates keep the order of the compiled list, so one index serves both. Materials are copied
// once per runtime, which keeps later changes to them out of the compiled level.
LevelRuntime::LevelRuntime(std::shared_ptr<const CompiledLevel> level) : level_(std::move(level)) {
    for (std::size_t i = 0; i < level_->templates.size(); ++i)
        templates_.push_back(
            std::make_unique<FileTemplate>(*this, static_cast<int>(i), level_->templates[i].name));
    for (const auto& [name, material] : level_->level->materials)
        materials_.emplace(name, std::make_shared<platform::Material>(material));
}

void LevelRuntime::buildLevel(platform::Engine& engine) {
    const EnvironmentDesc& env = level_->level->environment;
    engine.environment() = env.settings;
    // Set before buildTree, so that awake handlers already find the finished environment.
    engine.environment().sky = env.sky.empty() ? nullptr : sharedMaterial(env.sky);
    buildTree(engine, level_->objects, nullptr, nullptr, true);
}

// The index must be in range. The returned root may already be gone if an awake handler destroyed
// it.
platform::ObjectRef LevelRuntime::instantiate(int templateIndex, platform::Engine& engine,
                                              platform::Vec3 position, platform::Quat rotation,
                                              platform::Object* parent) {
    const Pose pose{position, rotation};
    const auto made =
        buildTree(engine, level_->templates[templateIndex].tree, parent, &pose, false);
    return made.empty() ? ObjectRef{} : made.front();
}

platform::TemplateRef LevelRuntime::templateRef(int index) {
    // Shares ownership of this runtime: the template lives as long as anyone may copy it.
    return platform::TemplateRef(shared_from_this(), templates_[index].get());
}

platform::MaterialRef LevelRuntime::sharedMaterial(const std::string& name) const {
    const auto it = materials_.find(name);
    return it == materials_.end() ? nullptr : it->second;
}

std::vector<ObjectRef> LevelRuntime::buildTree(platform::Engine& engine,
                                               const CompiledTree& compiled, Object* parent,
                                               const Pose* rootPose, bool isLevel) {
    const ObjectTree& tree = *compiled.tree;
    const LevelDesc& level = *level_->level;
    std::vector<Object*> made(tree.objects.size(), nullptr);
    std::vector<ObjectRef> refs(tree.objects.size());
    for (std::size_t i = 0; i < tree.objects.size(); ++i) {
        const ObjectDesc& desc = tree.objects[i];
        // A parent must come before its children in the list: object 2 with parent 0 gets made[0],
        // but a parent further down would still be nullptr here. A negative parent means a root,
        // which goes under the caller's parent.
        Object& o = makeObject(engine, desc, desc.parent >= 0 ? made[desc.parent] : parent);
        addParts(o, desc, level, engine);
        made[i] = &o;
        refs[i] = o.ref();
    }
    // Only the first object takes the given pose, and it does so before any script wakes.
    if (rootPose && !made.empty()) {
        made[0]->transform().setPosition(rootPose->position);
        made[0]->transform().setRotation(rootPose->rotation);
    }
    // Has to precede binding and waking: an awake handler may copy a template whose fields point
    // at level objects.
    if (isLevel) levelObjects_ = refs;

    // Holds an entry for every described script, even one the registry could not create, because
    // compiled.fields is matched by position. If the second of three scripts is missing, the third
    // still gets fields[2].
    std::vector<std::pair<ObjectRef, Script*>> scripts;
    for (std::size_t i = 0; i < tree.objects.size(); ++i) {
        for (const ScriptDesc& s : tree.objects[i].scripts) {
            auto script = platform::ScriptRegistry::instance().create(s.className);
            Script* added =
                script ? &engine.addScript(*made[i], s.className, std::move(script)) : nullptr;
            if (added) added->setEnabled(s.enabled);
            scripts.emplace_back(refs[i], added);
        }
    }
    // Binding waits until all scripts are added, so a field can refer to a script on a later
    // object.
    const TreeBindings bindings(*this, refs, isLevel);
    for (std::size_t k = 0; k < scripts.size() && k < compiled.fields.size(); ++k) {
        if (!scripts[k].second) continue;
        FieldBinder binder(compiled.fields[k], bindings);
        scripts[k].second->fields(binder);
    }
    bindMethods(compiled, refs, bindings);

    // An awake handler may destroy objects at once; a script whose object is gone is skipped.
    for (const auto& [owner, script] : scripts)
        if (script && owner.get()) engine.awake(*script);
    // Objects are fetched again through refs, since the raw pointers in made may dangle once awake
    // handlers have run. The flag and the active state are read now, so changes made by those
    // handlers count.
    for (std::size_t i = 0; i < tree.objects.size(); ++i) {
        Object* o = refs[i].get();
        if (o && o->audio() && o->audio()->playOnAwake() && o->activeInHierarchy())
            o->audio()->play();
    }
    return refs;
}

}  // namespace platform::levelfile
