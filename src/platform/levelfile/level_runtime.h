#pragma once
// Builds a checked level into the engine, and makes copies of its templates. One runtime lives per
// build: it holds the level's shared materials and its templates, and whatever a template
// reference a script keeps needs outlives the level through it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/fields.h"
#include "platform/core/template.h"
#include "platform/levelfile/compiled.h"

namespace platform::levelfile {

class LevelRuntime;

// A template as scripts see it ("template:NAME"): each copy is made from the checked description.
class FileTemplate final : public platform::Template {
public:
    FileTemplate(LevelRuntime& runtime, int index, std::string name)
        : runtime_(runtime), index_(index), name_(std::move(name)) {}
    const std::string& name() const override { return name_; }
    platform::ObjectRef instantiate(platform::Engine& engine, platform::Vec3 position,
                                    platform::Quat rotation,
                                    platform::Object* parent) const override;

private:
    LevelRuntime& runtime_;
    int index_;
    std::string name_;
};

class LevelRuntime : public std::enable_shared_from_this<LevelRuntime> {
public:
    static std::shared_ptr<LevelRuntime> create(std::shared_ptr<const CompiledLevel> level);

    // Into an engine whose level was just cleared.
    void buildLevel(platform::Engine& engine);
    platform::ObjectRef instantiate(int templateIndex, platform::Engine& engine,
                                    platform::Vec3 position, platform::Quat rotation,
                                    platform::Object* parent);

    platform::TemplateRef templateRef(int index);
    // The level's material of that name, shared by every script field and the sky that names it.
    platform::MaterialRef sharedMaterial(const std::string& name) const;
    const std::vector<platform::ObjectRef>& levelObjects() const { return levelObjects_; }

private:
    struct Pose {
        platform::Vec3 position;
        platform::Quat rotation;
    };

    explicit LevelRuntime(std::shared_ptr<const CompiledLevel> level);
    // Makes every object of the tree, then its scripts, binds them, and only then wakes them.
    std::vector<platform::ObjectRef> buildTree(platform::Engine& engine, const CompiledTree& tree,
                                               platform::Object* parent, const Pose* rootPose,
                                               bool isLevel);

    std::shared_ptr<const CompiledLevel> level_;
    std::vector<std::unique_ptr<FileTemplate>> templates_;
    std::map<std::string, platform::MaterialRef, std::less<>> materials_;
    std::vector<platform::ObjectRef> levelObjects_;
};

}  // namespace platform::levelfile
