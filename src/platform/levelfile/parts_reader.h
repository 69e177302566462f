#pragma once
// Reading the parts an object may carry (collider, mesh and material, camera, light, audio, ui),
// named materials, and the level's environment. Each returns nullopt when the part has errors.
#include <optional>
#include <string>

#include "platform/levelfile/description.h"
#include "platform/levelfile/diagnostics.h"

namespace platform::levelfile {

inline constexpr std::string_view kMaterialPrefix = "material:";
inline constexpr std::string_view kTemplatePrefix = "template:";

std::optional<platform::Collider> readCollider(const Json& value, const std::string& pointer,
                                               const FileErrors& errors);
// `mesh` and `material` are the object's keys of those names (either may be absent).
std::optional<RendererDesc> readRenderer(const Json* mesh, const Json* material,
                                         const std::string& objectPointer,
                                         const FileErrors& errors);
// A material's own settings: {"color", "emission", "shader", "texture", "colors", "floats"}.
std::optional<platform::Material> readMaterial(const Json& value, const std::string& pointer,
                                               const FileErrors& errors);
std::optional<platform::Camera> readCamera(const Json& value, const std::string& pointer,
                                           const FileErrors& errors);
std::optional<platform::Light> readLight(const Json& value, const std::string& pointer,
                                         const FileErrors& errors);
std::optional<AudioDesc> readAudio(const Json& value, const std::string& pointer,
                                   const FileErrors& errors);
std::optional<UiDesc> readUi(const Json& value, const std::string& pointer,
                             const FileErrors& errors);
EnvironmentDesc readEnvironment(const Json& value, const std::string& pointer,
                                const FileErrors& errors);

}  // namespace platform::levelfile
