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

#include "platform/base/math.h"
#include "platform/render/mat4.h"

namespace platform::render {

struct ModelPart {
    std::string mesh;  // a primitive
    Mat4 local;        // in the model's space
    Color color;
    Color emission{0, 0, 0, 0};
};

class ModelLibrary {
public:
    explicit ModelLibrary(std::filesystem::path templatesFolder)
        : folder_(std::move(templatesFolder)) {}
    // The parts of a model; nullptr (logged once) when there is no usable model of that name.
    const std::vector<ModelPart>* find(const std::string& name);

private:
    std::optional<std::vector<ModelPart>> load(const std::string& name) const;

    std::filesystem::path folder_;
    std::map<std::string, std::optional<std::vector<ModelPart>>> models_;
};

}  // namespace platform::render
