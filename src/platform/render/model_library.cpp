/*
 * Reads models from JSON files on first request and keeps the outcome by name. Loading flattens
 * the file's object tree into a list of primitive parts, each with its matrix in model space, and
 * parts that cannot be drawn are left out. If nothing usable remains, the reason is logged and
 * find() returns null.
 */
#include "platform/render/model_library.h"

#include <fstream>
#include <sstream>

#include "platform/base/asset_name.h"
#include "platform/base/log.h"
#include "platform/levelfile/description_reader.h"
#include "platform/render/mesh_data.h"

namespace platform::render {
namespace {

constexpr std::size_t kMaxModelNameLength = 64;

// The height of a primitive's top in its own space: where a limb made of it hangs from.
float topOf(const std::string& mesh) {
    return mesh == "cylinder" || mesh == "capsule" ? 1.0f : 0.5f;
}

}  // namespace

const Model* ModelLibrary::find(const std::string& name) {
    auto it = models_.find(name);
    // A failed load is stored as an empty entry, so the file is not tried and the failure not
    // logged again on every request.
    if (it == models_.end()) it = models_.emplace(name, load(name)).first;
    return it->second ? &*it->second : nullptr;
}

std::optional<Model> ModelLibrary::load(const std::string& name) const {
    auto fail = [&](const std::string& why) {
        Log::write("render", "model \"" + name + "\" is drawn as a box: " + why);
        return std::nullopt;
    };
    // Checked before the name becomes part of a path.
    if (!isAssetName(name, kMaxModelNameLength))
        return fail("a model name is letters, digits, '-' and '_'");
    const std::filesystem::path file = folder_ / (name + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("there is no " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    platform::levelfile::Diagnostics diagnostics;
    const auto parsed = levelfile::readTemplateText(text.str(), file.string(), name, diagnostics);
    const platform::levelfile::ObjectTree* tree = parsed ? parsed->templateTree() : nullptr;
    if (!tree || tree->objects.empty()) return fail(diagnostics.text());

    Model model;
    std::vector<ModelPart>& parts = model.parts;
    std::vector<Mat4> placed(tree->objects.size());
    std::vector<bool> shown(tree->objects.size(), false);
    // A single pass is enough only because parents come before their children in the list: both
    // the matrix and the visibility are read from the parent's finished entry.
    for (std::size_t i = 0; i < tree->objects.size(); ++i) {
        const auto& o = tree->objects[i];
        // The root stands where the drawing object stands: only its scale counts.
        const Mat4 local = o.parent < 0 ? Mat4::scaling(o.scale)
                                        : Mat4::trs(o.position, Quat::euler(o.rotation), o.scale);
        // Computed even for objects that are skipped below, since their children may still be
        // drawn. Under a root scaled by 2, a child at y = 1 lands at y = 2.
        placed[i] = o.parent < 0 ? local : placed[std::size_t(o.parent)] * local;
        // An inactive object hides everything beneath it, whereas an invisible renderer hides only
        // its own part.
        shown[i] = o.active && (o.parent < 0 || shown[std::size_t(o.parent)]);
        if (!shown[i] || !o.renderer || !o.renderer->visible) continue;
        if (!isPrimitive(o.renderer->mesh)) {
            Log::write("render", "model \"" + name + "\": part \"" + o.name +
                                     "\" is not a primitive and is left out");
            continue;
        }
        ModelPart part{o.renderer->mesh, placed[i], {}, {0, 0, 0, 0}, anim::limbNamed(o.name), {}};
        // The pivot is in model space: a cylinder at y = 1 with y scale 0.5 under an unscaled root
        // has it at y = 1.5.
        part.pivot = placed[i].transformPoint({0, topOf(part.mesh), 0});
        model.rigged = model.rigged || part.limb != anim::Limb::None;
        // Only a material of the part's own sets colours; otherwise the initial values stay.
        if (o.renderer->material && o.renderer->material->own) {
            const auto& m = *o.renderer->material->own;
            part.color = m.color();
            if (m.hasColor("_EMISSION")) part.emission = m.getColor("_EMISSION");
        }
        parts.push_back(std::move(part));
    }
    if (parts.empty()) return fail("it has no parts with meshes");
    return model;
}

}  // namespace platform::render
