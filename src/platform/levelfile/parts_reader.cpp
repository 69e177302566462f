/*
 * Turns the JSON of an object's parts (collider, material, renderer, camera, light, audio, UI
 * control) and of a level's environment into descriptions, checking values as they are read. The
 * part readers note the diagnostic count on entry, mostly read on past a bad value so that one
 * pass can report several errors, and return nothing if the count has grown. The diagnostics
 * behind the FileErrors argument are thus the state they share, and helpers need no result of
 * their own to signal failure. Names of materials and slider methods are not looked up here: they
 * are passed on with the pointer to where they were written.
 */
#include "platform/levelfile/parts_reader.h"

#include <array>

#include "platform/levelfile/json_reader.h"

namespace platform::levelfile {
namespace {

using platform::Color;

// The first two differ only in the last flag, which is what keeps 0 itself out of kPositive.
constexpr Limits kNonNegative{0, FLT_MAX, false};
constexpr Limits kPositive{0, FLT_MAX, true};
constexpr Limits kUnit{0, 1, false};

// "material:NAME" names a material of the level; the name after the prefix must not be empty.
std::optional<std::string> materialName(const Json& value, const std::string& pointer,
                                        const FileErrors& errors, std::string_view expected) {
    // One message covers three cases: a value that is no string, a string without the prefix, and
    // the bare prefix. Whether the level has a material of that name is not checked, so callers
    // keep the pointer beside the name.
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // The size test is strict so that the bare prefix fails: "material:ice" gives "ice", while
        // "material:" falls through to the error.
        if (text.size() > kMaterialPrefix.size() && text.starts_with(kMaterialPrefix))
            return text.substr(kMaterialPrefix.size());
    }
    errors(pointer, "expected " + std::string(expected) + ", got " + describe(value));
    return std::nullopt;
}

// A bad entry is reported and skipped while the rest are still set. The half-filled material does
// not get out, because readMaterial sees the higher error count and drops it.
void readColorTable(const ObjectReader& r, std::string_view key, platform::Material& m) {
    const Json* table = r.find(key);
    if (!table) return;
    if (!table->is_object()) {
        r.error(key, "expected an object of property names and colours, got " + describe(*table));
        return;
    }
    for (const auto& [property, value] : table->items()) {
        Color c;
        // The pointer is extended by the property name, so the error lands on the entry and not on
        // the whole table.
        if (readValue(value, childPointer(r.at(key), property), r.errors(), c))
            m.setColor(property, c);
    }
}

// Works as readColorTable does, with numbers. In neither table is the property name checked:
// whatever key is written is passed to the material.
void readFloatTable(const ObjectReader& r, std::string_view key, platform::Material& m) {
    const Json* table = r.find(key);
    if (!table) return;
    if (!table->is_object()) {
        r.error(key, "expected an object of property names and numbers, got " + describe(*table));
        return;
    }
    for (const auto& [property, value] : table->items()) {
        float f = 0;
        if (readValue(value, childPointer(r.at(key), property), r.errors(), f))
            m.setFloat(property, f);
    }
}

void readLabel(const ObjectReader& r, platform::Label& label) {
    r.read("text", label.text);
    r.read("color", label.color);
    r.read("fontSize", label.fontSize, kPositive);
    const Json* align = r.find("align");
    if (!align) return;
    // A value that is not a string compares unequal to all three words, so it needs no type check
    // of its own and ends in the error below.
    if (*align == "left") {
        label.align = platform::Label::Align::Left;
    } else if (*align == "right") {
        label.align = platform::Label::Align::Right;
    } else if (*align == "center") {
        label.align = platform::Label::Align::Center;
    } else {
        r.error("align", "expected \"left\", \"center\" or \"right\", got " + describe(*align));
    }
}

// Accepts a single string or an array of them. Links keep the order of the file, duplicates
// included, and an empty array adds none.
void readMethodLinks(const ObjectReader& r, std::vector<MethodLink>& links) {
    const Json* v = r.find("onValueChanged");
    if (!v) return;
    const std::string pointer = r.at("onValueChanged");
    auto one = [&](const Json& item, const std::string& p) {
        std::string text;
        // Each link carries its own pointer, so a problem with the method name can still be
        // reported at the right place once this JSON is no longer at hand. An item that fails to
        // read adds no link, but the others do.
        if (readValue(item, p, r.errors(), text)) links.push_back({std::move(text), p});
    };
    if (v->is_array()) {
        for (std::size_t i = 0; i < v->size(); ++i) one((*v)[i], childPointer(pointer, i));
    } else {
        one(*v, pointer);
    }
}

void readSlider(const ObjectReader& r, platform::Slider& slider, UiDesc& ui) {
    r.read("min", slider.min);
    r.read("max", slider.max);
    r.read("value", slider.value);
    r.read("interactable", slider.interactable);
    r.read("wholeNumbers", slider.wholeNumbers);
    r.read("vertical", slider.vertical);
    r.read("color", slider.color);
    // The ends may be written in either order: min 10 and max 0 give low 0 and high 10, so value 4
    // passes and 12 fails. The test runs on the fields after all reads, so a key left out takes
    // part with the slider's default.
    const float low = std::min(slider.min, slider.max), high = std::max(slider.min, slider.max);
    if (slider.value < low || slider.value > high)
        r.error("value", "expected a value between min and max");
    // The links belong to the UiDesc, not to the slider, which is why readSlider is handed both.
    readMethodLinks(r, ui.onValueChanged);
}

// Fills the one control a ui holds from its settings object.
void readControl(std::string_view kind, const Json& settings, const std::string& pointer,
                 const FileErrors& errors, UiDesc& ui) {
    // The kind must be one of the names in readUi's kControls. The last branch has no test and
    // reads everything left over as a panel, so a new control needs a branch here as well as an
    // entry there.
    if (kind == "canvas") {
        ObjectReader r(settings, pointer, errors, {"referenceSize"});
        platform::Canvas canvas;
        r.read("referenceSize", canvas.referenceSize);
        // Both sides must be above 0, so [0, 1080] is an error as much as a negative size is.
        if (canvas.referenceSize.x <= 0 || canvas.referenceSize.y <= 0)
            r.error("referenceSize", "expected a width and height above 0");
        ui.control = canvas;
    } else if (kind == "label") {
        ObjectReader r(settings, pointer, errors, {"text", "color", "fontSize", "align"});
        platform::Label label;
        readLabel(r, label);
        ui.control = label;
    } else if (kind == "button") {
        ObjectReader r(settings, pointer, errors,
                       {"interactable", "enabled", "label", "color", "textColor", "swipe"});
        platform::Button button;
        std::string swipe;
        r.read("swipe", swipe);
        // An empty string means no swipe was asked for: it matches neither word, raises no error
        // and leaves the button's own default.
        if (swipe == "left")
            button.swipe = platform::Swipe::Left;
        else if (swipe == "right")
            button.swipe = platform::Swipe::Right;
        else if (!swipe.empty())
            r.error("swipe", "expected \"left\" or \"right\"");
        r.read("interactable", button.interactable);
        r.read("enabled", button.enabled);
        r.read("label", button.label);
        r.read("color", button.color);
        r.read("textColor", button.textColor);
        ui.control = std::move(button);
    } else if (kind == "slider") {
        ObjectReader r(settings, pointer, errors,
                       {"min", "max", "value", "interactable", "wholeNumbers", "vertical", "color",
                        "onValueChanged"});
        platform::Slider slider;
        readSlider(r, slider, ui);
        ui.control = std::move(slider);
    } else if (kind == "joystick") {
        ObjectReader r(settings, pointer, errors, {"deadZone"});
        platform::Joystick joystick;
        r.read("deadZone", joystick.deadZone, kUnit);
        ui.control = joystick;
    } else if (kind == "image") {
        ObjectReader r(settings, pointer, errors, {"color", "texture"});
        platform::Image image;
        r.read("color", image.color);
        r.readAssetName("texture", image.texture);
        ui.control = image;
    } else {
        ObjectReader r(settings, pointer, errors, {"color", "cornerRadius"});
        platform::Panel panel;
        r.read("color", panel.color);
        r.read("cornerRadius", panel.cornerRadius, kNonNegative);
        ui.control = panel;
    }
}

}  // namespace

std::optional<platform::Collider> readCollider(const Json& value, const std::string& pointer,
                                               const FileErrors& errors) {
    // Earlier parts may already have added errors, so the count is compared with its value on
    // entry and not with 0. Entering with 3 and leaving with 4 drops this collider; leaving with 3
    // keeps it.
    const std::size_t before = errors.diagnostics().count();
    ObjectReader r(value, pointer, errors, {"box", "sphere", "center", "enabled"});
    if (!r.valid()) return std::nullopt;
    platform::Collider c;
    // Tested first, since the branches below would otherwise take the box and silently ignore the
    // sphere. After any shape error the center and enabled keys are still read, so their errors
    // show up in the same run.
    if (r.find("box") && r.find("sphere")) {
        errors(pointer, "a collider is a \"box\" or a \"sphere\", not both");
    } else if (r.find("box")) {
        c.shape = platform::Collider::Shape::Box;
        r.read("box", c.size);
        // A size of 0 is allowed, so [4, 0, 4] is a valid flat box; the sphere's radius may be 0
        // too.
        if (c.size.x < 0 || c.size.y < 0 || c.size.z < 0)
            r.error("box", "expected sizes of at least 0");
    } else if (r.find("sphere")) {
        c.shape = platform::Collider::Shape::Sphere;
        r.read("sphere", c.radius, kNonNegative);
    } else {
        errors(pointer, "expected {\"box\": [x, y, z]} or {\"sphere\": radius}");
    }
    r.read("center", c.center);
    r.read("enabled", c.enabled);
    if (errors.diagnostics().count() != before) return std::nullopt;
    return c;
}

// Serves for a material written in place on an object, through readRenderer, as well as for any
// other caller with a material's settings.
std::optional<platform::Material> readMaterial(const Json& value, const std::string& pointer,
                                               const FileErrors& errors) {
    const std::size_t before = errors.diagnostics().count();
    ObjectReader r(value, pointer, errors,
                   {"color", "emission", "shader", "texture", "colors", "floats"});
    if (!r.valid()) return std::nullopt;
    platform::Material m;
    Color color;
    // The colour is set only when the key is there and reads well, so a material without it keeps
    // its default. That also lets one variable serve both keys: a value left from "color" cannot
    // end up as the emission.
    if (const Json* v = r.find("color"); v && readValue(*v, r.at("color"), errors, color))
        m.setColor(color);
    if (const Json* v = r.find("emission"); v && readValue(*v, r.at("emission"), errors, color))
        m.setColor(platform::kEmissionProperty, color);
    r.read("shader", m.shader);
    if (m.shader.empty()) r.error("shader", "expected a shader name, got \"\"");
    r.readAssetName("texture", m.texture);
    // The tables come after "color" and "emission", so an entry in "colors" for the emission
    // property is set second.
    readColorTable(r, "colors", m);
    readFloatTable(r, "floats", m);
    if (errors.diagnostics().count() != before) return std::nullopt;
    return m;
}

// Either pointer may be null, but call it only when the object has at least one of the two keys:
// with both null it would still complain about a material.
std::optional<RendererDesc> readRenderer(const Json* mesh, const Json* material,
                                         const std::string& objectPointer,
                                         const FileErrors& errors) {
    const std::size_t before = errors.diagnostics().count();
    RendererDesc desc;
    if (!mesh) {
        errors(childPointer(objectPointer, "material"),
               "a material is drawn on a mesh: the object needs a \"mesh\" as well");
        return std::nullopt;
    }
    const std::string meshPointer = childPointer(objectPointer, "mesh");
    if (mesh->is_object()) {
        ObjectReader r(*mesh, meshPointer, errors, {"name", "visible", "castShadows"});
        // The missing name is reported on the mesh object itself, as there is no value of its own
        // to point at.
        if (r.find("name"))
            r.readAssetName("name", desc.mesh);
        else
            errors(meshPointer, "the key \"name\" is missing");
        r.read("visible", desc.visible);
        r.read("castShadows", desc.castShadows);
    } else if (mesh->is_string() && isAssetName(mesh->get_ref<const std::string&>())) {
        // The short form gives only the name; visible and castShadows keep the defaults of
        // RendererDesc.
        desc.mesh = mesh->get<std::string>();
    } else {
        errors(meshPointer,
               "expected a mesh name (\"box\", \"sphere\", \"cylinder\", \"capsule\", "
               "\"cone\", \"plane\", \"torus\" or a model of letters, digits, '-' and "
               "'_'), got " +
                   describe(*mesh));
    }
    // A good result has exactly one of own and name set, and an object without a material leaves
    // desc.material unset.
    if (material) {
        MaterialUse use;
        use.pointer = childPointer(objectPointer, "material");
        if (material->is_object()) {
            // If the settings are bad, own stays empty, but readMaterial has raised the shared
            // error count, so the check at the end drops the whole renderer.
            use.own = readMaterial(*material, use.pointer, errors);
        } else if (auto name = materialName(*material, use.pointer, errors,
                                            "\"material:NAME\" or a material's settings "
                                            "{\"color\": [r, g, b, a], ...}")) {
            use.name = std::move(*name);
        }
        desc.material = std::move(use);
    }
    if (errors.diagnostics().count() != before) return std::nullopt;
    return desc;
}

std::optional<platform::Camera> readCamera(const Json& value, const std::string& pointer,
                                           const FileErrors& errors) {
    const std::size_t before = errors.diagnostics().count();
    ObjectReader r(value, pointer, errors,
                   {"main", "fov", "depth", "near", "far", "background", "clear", "enabled"});
    platform::Camera cam;
    r.read("main", cam.main);
    r.read("fov", cam.fov, Limits{0, 180, true});
    r.read("depth", cam.depth);
    r.read("near", cam.nearClip, kPositive);
    r.read("far", cam.farClip, kPositive);
    r.read("background", cam.background);
    r.read("clear", cam.clearColor);
    r.read("enabled", cam.enabled);
    // Needs both planes, so it comes after the reads, and equal distances fail too. A file that
    // gives only "near" is compared with the default far plane, and the error then names "far"
    // although that key was not written.
    if (cam.farClip <= cam.nearClip) r.error("far", "expected a far plane beyond the near plane");
    if (errors.diagnostics().count() != before) return std::nullopt;
    return cam;
}

std::optional<platform::Light> readLight(const Json& value, const std::string& pointer,
                                         const FileErrors& errors) {
    const std::size_t before = errors.diagnostics().count();
    ObjectReader r(value, pointer, errors, {"kind", "color", "intensity", "range"});
    platform::Light light;
    // Starts as a valid kind, so that a light without the key passes the test below. A directional
    // light sets nothing and relies on the default of Light::kind.
    std::string kind = "directional";
    r.read("kind", kind);
    if (kind == "point") {
        light.kind = platform::Light::Kind::Point;
    } else if (kind != "directional") {
        r.error("kind", "expected \"directional\" or \"point\", got " + inQuotes(kind));
    }
    r.read("color", light.color);
    r.read("intensity", light.intensity, kNonNegative);
    r.read("range", light.range, kNonNegative);
    if (errors.diagnostics().count() != before) return std::nullopt;
    return light;
}

// No setting here depends on another, so the order of the reads is free.
std::optional<AudioDesc> readAudio(const Json& value, const std::string& pointer,
                                   const FileErrors& errors) {
    const std::size_t before = errors.diagnostics().count();
    ObjectReader r(value, pointer, errors, {"clip", "loop", "volume", "playOnAwake", "oneShot"});
    AudioDesc audio;
    r.readAssetName("clip", audio.clip);
    r.read("loop", audio.loop);
    r.read("volume", audio.volume, kUnit);
    r.read("playOnAwake", audio.playOnAwake);
    r.read("oneShot", audio.oneShot);
    if (errors.diagnostics().count() != before) return std::nullopt;
    return audio;
}

std::optional<UiDesc> readUi(const Json& value, const std::string& pointer,
                             const FileErrors& errors) {
    // These names must agree with the keys allowed below and with the branches of readControl.
    // Their order also decides which control an error names first.
    static constexpr std::array<std::string_view, 7> kControls = {
        "canvas", "label", "button", "slider", "joystick", "image", "panel"};
    const std::size_t before = errors.diagnostics().count();
    ObjectReader r(value, pointer, errors,
                   {"canvas", "label", "button", "slider", "joystick", "image", "panel", "rect",
                    "blocksPointer"});
    if (!r.valid()) return std::nullopt;
    UiDesc ui;
    std::string_view chosen;
    // Finds the single control before reading any settings. With "slider" and "label" both
    // present, the message names label and then slider, and neither is read.
    for (std::string_view kind : kControls) {
        if (!r.find(kind)) continue;
        if (!chosen.empty()) {
            errors(pointer, "a ui holds one control, but this one has both \"" +
                                std::string(chosen) + "\" and \"" + std::string(kind) + "\"");
            return std::nullopt;
        }
        chosen = kind;
    }
    if (chosen.empty()) {
        errors(pointer,
               "expected one of the controls canvas, label, button, slider, joystick, "
               "image, panel");
        return std::nullopt;
    }
    // The dereference holds because chosen was set only from a key that find had returned.
    readControl(chosen, *r.find(chosen), r.at(chosen), errors, ui);
    // The rect is optional; without it the layout keeps its defaults. Its errors count towards the
    // same total, so a bad anchor drops the control as well.
    if (const Json* rect = r.find("rect")) {
        ObjectReader rr(
            *rect, r.at("rect"), errors,
            {"anchorMin", "anchorMax", "offsetMin", "offsetMax", "maxWidthOfShortSide"});
        rr.read("anchorMin", ui.layout.anchorMin);
        rr.read("anchorMax", ui.layout.anchorMax);
        rr.read("offsetMin", ui.layout.offsetMin);
        rr.read("offsetMax", ui.layout.offsetMax);
        rr.read("maxWidthOfShortSide", ui.layout.maxWidthOfShortSide, Limits{0, 1});
    }
    r.read("blocksPointer", ui.blocksPointer);
    if (errors.diagnostics().count() != before) return std::nullopt;
    return ui;
}

// Unlike the part readers it always returns a description, possibly half filled after errors. A
// caller that must know whether reading failed has to look at the diagnostics.
EnvironmentDesc readEnvironment(const Json& value, const std::string& pointer,
                                const FileErrors& errors) {
    EnvironmentDesc env;
    ObjectReader r(value, pointer, errors, {"sky", "ambient", "fog"});
    // An explicit null means the same as no key: both sky and skyPointer stay as they were.
    if (const Json* sky = r.find("sky"); sky && !sky->is_null()) {
        env.skyPointer = r.at("sky");
        if (auto name = materialName(*sky, env.skyPointer, errors, "\"material:NAME\" or null"))
            env.sky = std::move(*name);
    }
    r.read("ambient", env.settings.ambient);
    // Fog has three forms: left out it keeps the default settings, true or false only switches it,
    // and an object switches it on and sets its details.
    const Json* fog = r.find("fog");
    if (!fog) return env;
    if (fog->is_boolean()) {
        env.settings.fog = fog->get<bool>();
        return env;
    }
    ObjectReader f(*fog, r.at("fog"), errors, {"color", "start", "end"});
    // Leaves before fog is turned on, so a value that is neither a boolean nor an object does not
    // enable it.
    if (!f.valid()) return env;
    env.settings.fog = true;
    f.read("color", env.settings.fogColor);
    f.read("start", env.settings.fogStart, kNonNegative);
    f.read("end", env.settings.fogEnd, kNonNegative);
    // Equal distances pass: start 10 and end 10 is fine, start 10 and end 5 is not. With only
    // "start" written, the default end is what it is held against.
    if (env.settings.fogEnd < env.settings.fogStart)
        f.error("end", "expected the fog to end no nearer than it starts");
    return env;
}

}  // namespace platform::levelfile
