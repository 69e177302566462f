#pragma once
// Composite models: a mesh name that is not a primitive names a template file
// (assets/templates/NAME.json) whose objects with meshes are the model's parts, placed as the
// file places them under its root. The template's scripts, colliders and other parts play no role
// in drawing. A part's own colour is tinted by the drawing object's material, and that material's
// emission adds to every part, so recolouring an object recolours its whole model.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/run_animator.h"
#include "platform/base/math.h"
#include "platform/render/mat4.h"

namespace platform::render {

struct ModelPart {
    std::string mesh;  // a primitive
    Mat4 local;        // in the model's space
    Color color;
    Color emission{0, 0, 0, 0};
    anim::Limb limb = anim::Limb::None;  // a part of the run cycle's rig, by the part's name
    Vec3 pivot;  // the shoulder or hip it swings about, in the model's space
};

struct Model {
    std::vector<ModelPart> parts;
    bool rigged = false;  // it has limbs, so it runs
};

class ModelLibrary {
public:
    explicit ModelLibrary(std::filesystem::path templatesFolder)
        : folder_(std::move(templatesFolder)) {}
    // A model by name; nullptr (logged once) when there is no usable model of that name.
    const Model* find(const std::string& name);

private:
    std::optional<Model> load(const std::string& name) const;

    std::filesystem::path folder_;
    std::map<std::string, std::optional<Model>> models_;
};

}  // namespace platform::render
