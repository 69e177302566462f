/*
 * Turns a compiled level into indented text by appending line after line to one string held by a
 * Writer. The level's name, materials and environment go first, then its object tree, then each
 * template through the same tree routine, with a different root prefix to tell the two apart.
 * Script fields pass through value, which hands references to the target overloads, and these turn
 * stored indices into paths or names. The tests compare the result with stored text character by
 * character, so a change to spacing, order or number format here changes what every stored dump
 * must hold.
 */
#include "compiled_dump.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>
#include <vector>

namespace levels_test {
namespace {

using namespace platform::levelfile;

// Nine significant digits are enough to tell any two different floats apart, so a small move such
// as 0.001 shows in the text. The price is that 0.1f is written as 0.100000001, while 1.25 stays
// 1.25. The longest result, with sign, point and exponent, fits easily in 32 characters.
std::string num(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", v);
    return buffer;
}
std::string text(bool v) {
    return v ? "true" : "false";
}
std::string text(platform::Vec2 v) {
    return "[" + num(v.x) + " " + num(v.y) + "]";
}
std::string text(platform::Vec3 v) {
    return "[" + num(v.x) + " " + num(v.y) + " " + num(v.z) + "]";
}
std::string text(platform::Color c) {
    return "[" + num(c.r) + " " + num(c.g) + " " + num(c.b) + " " + num(c.a) + "]";
}
// Writing the string as a JSON literal escapes quotes and line breaks, so one value can't spread
// over several lines and an empty string still shows as "".
std::string quoted(const std::string& s) {
    return Json(s).dump();
}

// Keeps a reference to the level, which must outlive the writer. The text gathers in out_ and is
// never cleared, so run is for one call per Writer: a second would append the whole dump again.
class Writer {
public:
    explicit Writer(const CompiledLevel& level) : level_(level) {}

    std::string run() {
        const LevelDesc& desc = *level_.level;
        line(0, "level " + quoted(desc.name));
        for (const auto& [name, material] : desc.materials) writeMaterial(1, name, material);
        writeEnvironment(desc.environment);
        line(0, "objects");
        writeTree(level_.objects, "@/");
        std::vector<const CompiledTemplate*> templates;
        for (const auto& t : level_.templates) templates.push_back(&t);
        // Sorting by name keeps the order in which templates were compiled out of the text;
        // templates that share a name keep their relative order. Pointers are sorted because the
        // level is const.
        std::stable_sort(templates.begin(), templates.end(),
                         [](const auto* a, const auto* b) { return a->name < b->name; });
        for (const CompiledTemplate* t : templates) {
            line(0, "template " + quoted(t->name) + sourceOf(*t));
            writeTree(t->tree, "@./");
        }
        return out_;
    }

private:
    // Two spaces per depth, so depth 2 gives four. All output goes through here, which gives each
    // entry its own line ending.
    void line(int depth, const std::string& s) {
        out_.append(static_cast<std::size_t>(depth) * 2, ' ').append(s).push_back('\n');
    }

    // A tree with an empty pointer counts as a file template, one with a pointer as inline.
    // References to templates carry the same suffix as the template's own heading, so the two can
    // be matched.
    static std::string sourceOf(const CompiledTemplate& t) {
        return t.tree.tree && t.tree.tree->pointer.empty() ? " (file)" : " (inline)";
    }

    void writeMaterial(int depth, const std::string& name, const platform::Material& m) {
        line(depth, "material " + quoted(name) + " shader " + quoted(m.shader) + " texture " +
                        quoted(m.texture));
        for (const auto& [property, color] : m.colors())
            line(depth + 1, "color " + property + " " + text(color));
        for (const auto& [property, value] : m.floats())
            line(depth + 1, "float " + property + " " + num(value));
        // Textures set by property are written only as present or absent, unlike colours and
        // floats, which show their values.
        for (const auto& [property, texture] : m.textures())
            line(depth + 1, "texture " + property + (texture ? " set" : " none"));
    }

    void writeEnvironment(const EnvironmentDesc& env) {
        const auto& s = env.settings;
        // The fog colour and distances are written even when fog is off, so a change to them still
        // shows.
        line(0, "environment sky " + quoted(env.sky) + " ambient " + text(s.ambient) + " fog " +
                    text(s.fog) + " " + text(s.fogColor) + " " + num(s.fogStart) + " " +
                    num(s.fogEnd));
    }

    // "@/A/B" (or "@./B" inside a template), with the index in level order for siblings that
    // share a name.
    static std::string pathOf(const ObjectTree& tree, int index, const std::string& root) {
        if (index < 0) return "null";
        // Names are gathered from the object up to the ancestor whose parent is negative, then
        // joined in reverse. With A, B and B's child C at 0, 1 and 2, index 2 collects C, B and
        // gives "@/B/C [2]". In a template whose root T is 0 and child B is 1, index 1 gives "@./B
        // [1]" and index 0 gives "@. [0]".
        std::vector<std::string> names;
        for (int i = index; i >= 0; i = tree.objects[static_cast<std::size_t>(i)].parent)
            names.push_back(tree.objects[static_cast<std::size_t>(i)].name);
        if (root == "@./") names.pop_back();  // the template's root is "@."
        std::string out = names.empty() ? "@." : root;
        for (auto it = names.rbegin(); it != names.rend(); ++it)
            out += *it + (std::next(it) == names.rend() ? "" : "/");
        return out + " [" + std::to_string(index) + "]";
    }

    // An index means something only within its own tree: Copy scope looks in the tree being
    // written, any other scope in the level's objects. A template's field can therefore print a
    // path starting with "@/".
    std::string target(const CompiledTree& tree, const ObjectTarget& t) const {
        if (t.index < 0) return "null";
        return t.scope == Scope::Copy ? pathOf(*tree.tree, t.index, "@./")
                                      : pathOf(*level_.objects.tree, t.index, "@/");
    }
    std::string target(const CompiledTree& tree, const ScriptTarget& t) const {
        // Checked before the path is built, so an unset reference reads "null" and not "null"
        // followed by a class and ordinal. A set one reads like "@/B/C [2]#lfkinds#0".
        if (t.object.index < 0) return "null";
        return target(tree, t.object) + "#" + t.className + "#" + std::to_string(t.ordinal);
    }
    std::string target(const CompiledTree&, const TemplateTarget& t) const {
        if (t.index < 0) return "null";
        // Written by name, not index, so a reference reads the same when templates are compiled in
        // another order.
        const CompiledTemplate& c = level_.templates[static_cast<std::size_t>(t.index)];
        return "template:" + c.name + sourceOf(c);
    }
    static std::string target(const CompiledTree&, const MaterialTarget& t) {
        return t.name.empty() ? "null" : "material:" + t.name;
    }

    std::string value(const CompiledTree& tree, const BoundValue& v) const {
        // The branches are chosen at compile time and their order matters. Strings and float lists
        // also have begin(), so they must be handled before the general list branch, which needs a
        // target overload for its items. A new kind of value needs a branch here or such an
        // overload to compile.
        return std::visit(
            [&](const auto& x) -> std::string {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, int>)
                    return std::to_string(x);
                else if constexpr (std::is_same_v<T, float>)
                    return num(x);
                else if constexpr (std::is_same_v<T, bool>)
                    return text(x);
                else if constexpr (std::is_same_v<T, std::string>)
                    return quoted(x);
                else if constexpr (std::is_same_v<T, std::vector<float>>) {
                    std::string out = "[";
                    // A size above 1 means something already follows the bracket, so the separator
                    // goes only between items: 1.5 and 2 give "[1.5 2]", an empty list "[]".
                    for (float f : x) out += (out.size() > 1 ? " " : "") + num(f);
                    return out + "]";
                } else if constexpr (requires { x.begin(); }) {
                    std::string out = "[";
                    for (const auto& item : x)
                        out += (out.size() > 1 ? ", " : "") + target(tree, item);
                    return out + "]";
                } else {
                    return target(tree, x);
                }
            },
            v);
    }

    void writeUi(int depth, const UiDesc& ui) {
        const auto& l = ui.layout;
        line(depth, "ui rect " + text(l.anchorMin) + " " + text(l.anchorMax) + " " +
                        text(l.offsetMin) + " " + text(l.offsetMax) + " maxWidth " +
                        num(l.maxWidthOfShortSide) + " blocksPointer " + text(ui.blocksPointer));
        // Enums are written as their numbers, so renumbering align or swipe values changes the
        // text. The last branch takes whatever control is left and needs it to have a colour and a
        // corner radius.
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, platform::Canvas>)
                    line(depth + 1, "canvas " + text(c.referenceSize));
                else if constexpr (std::is_same_v<T, platform::Label>)
                    line(depth + 1, "label " + quoted(c.text) + " " + text(c.color) + " " +
                                        num(c.fontSize) + " align " +
                                        std::to_string(static_cast<int>(c.align)));
                else if constexpr (std::is_same_v<T, platform::Button>)
                    line(depth + 1, "button " + quoted(c.label) + " interactable " +
                                        text(c.interactable) + " enabled " + text(c.enabled) + " " +
                                        text(c.color) + " " + text(c.textColor) + " swipe " +
                                        std::to_string(static_cast<int>(c.swipe)));
                else if constexpr (std::is_same_v<T, platform::Slider>)
                    line(depth + 1, "slider " + num(c.min) + " " + num(c.max) + " " + num(c.value) +
                                        " interactable " + text(c.interactable) + " whole " +
                                        text(c.wholeNumbers) + " vertical " + text(c.vertical) +
                                        " " + text(c.color));
                else if constexpr (std::is_same_v<T, platform::Joystick>)
                    line(depth + 1, "joystick " + num(c.deadZone));
                else if constexpr (std::is_same_v<T, platform::Image>)
                    line(depth + 1, "image " + text(c.color) + " " + quoted(c.texture));
                else
                    line(depth + 1, "panel " + text(c.color) + " " + num(c.cornerRadius));
            },
            ui.control);
    }

    // A part the object lacks writes no line at all, so adding or removing one shows as a line
    // gained or lost.
    void writeParts(int depth, const ObjectDesc& o) {
        if (const auto& c = o.collider)
            line(depth,
                 std::string("collider ") +
                     (c->shape == platform::Collider::Shape::Box ? "box " + text(c->size)
                                                                 : "sphere " + num(c->radius)) +
                     " center " + text(c->center) + " enabled " + text(c->enabled));
        if (const auto& r = o.renderer) {
            line(depth, "mesh " + quoted(r->mesh) + " visible " + text(r->visible) + " shadows " +
                            text(r->castShadows));
            // An object's own material has no entry in the level's list, so it is written out in
            // full here; a shared one is given by name only.
            if (r->material && r->material->own)
                writeMaterial(depth + 1, "(own)", *r->material->own);
            else if (r->material)
                line(depth + 1, "material:" + r->material->name);
        }
        if (const auto& c = o.camera)
            line(depth, "camera main " + text(c->main) + " fov " + num(c->fov) + " near " +
                            num(c->nearClip) + " far " + num(c->farClip) + " depth " +
                            num(c->depth) + " clear " + text(c->clearColor) + " " +
                            text(c->background) + " enabled " + text(c->enabled));
        if (const auto& l = o.light)
            line(depth, std::string("light ") +
                            (l->kind == platform::Light::Kind::Point ? "point " : "directional ") +
                            text(l->color) + " " + num(l->intensity) + " " + num(l->range));
        if (const auto& a = o.audio)
            line(depth, "audio " + quoted(a->clip) + " loop " + text(a->loop) + " volume " +
                            num(a->volume) + " playOnAwake " + text(a->playOnAwake) + " oneShot " +
                            text(a->oneShot));
        if (o.ui) writeUi(depth, *o.ui);
    }

    void writeTree(const CompiledTree& tree, const std::string& root) {
        const ObjectTree& t = *tree.tree;
        // Fields are stored per script across the whole tree, so this count runs on from object to
        // object and must not restart. If the first object has two scripts, the next object's
        // first script takes fields[2]. It advances for scripts without fields too.
        std::size_t script = 0;
        for (std::size_t i = 0; i < t.objects.size(); ++i) {
            const ObjectDesc& o = t.objects[i];
            line(1, "object " + pathOf(t, static_cast<int>(i), root));
            line(2, "tag " + quoted(o.tag) + " active " + text(o.active) + " surviveLoads " +
                        text(o.surviveLoads) + " position " + text(o.position) + " rotation " +
                        text(o.rotation) + " scale " + text(o.scale));
            writeParts(2, o);
            for (const ScriptDesc& s : o.scripts) {
                line(2, "script " + s.className + " enabled " + text(s.enabled));
                if (script < tree.fields.size())
                    for (const BoundField& f : tree.fields[script])
                        line(3, f.name + " = " + value(tree, f.value));
                ++script;
            }
        }
        // Slider bindings belong to the tree, not to an object, so they follow all its objects.
        for (const MethodBinding& m : tree.methods)
            line(1, "slider " + pathOf(t, m.slider, root) + " calls " + target(tree, m.target) +
                        "." + m.method);
    }

    const CompiledLevel& level_;
    std::string out_;
};

}  // namespace

// The level's description, its object tree and each template's tree must be non-null, as they are
// dereferenced unchecked.
std::string dumpCompiledLevel(const CompiledLevel& level) {
    return Writer(level).run();
}

}  // namespace levels_test
