/*
 * Walks a parsed JSON document and fills object trees from it: a level's own objects, the
 * templates written inside a level, or the single object of a template file. One recursive reader
 * serves all three, told by its caller where the object sits. A mistake in one object does not
 * stop its siblings from being read, so one pass can report many. Whether the result may be used
 * is settled at the end, by comparing the error count with the one taken at the start. The
 * document is used up on the way, because script fields are moved out of it.
 */
#include "platform/levelfile/description_reader.h"

#include "platform/levelfile/json_reader.h"
#include "platform/levelfile/parts_reader.h"

namespace platform::levelfile {
namespace {

// Where an object sits decides what it may say about itself.
enum class Place { LevelTop, TemplateRoot, Child };

// Appends to the tree it was given and keeps references to both the tree and the error sink, so
// they must outlive it.
class TreeReader {
public:
    TreeReader(ObjectTree& tree, const FileErrors& errors) : tree_(tree), errors_(errors) {}

    // Reads one object and its children; returns its index, or -1 when it is not an object.
    int read(Json& value, const std::string& pointer, int parent, Place place,
             std::string_view defaultName = {}) {
        ObjectReader r(
            value, pointer, errors_,
            {"name", "tag", "active", "position", "rotation", "scale", "surviveLoads", "collider",
             "mesh", "material", "camera", "light", "audio", "ui", "scripts", "children"});
        if (!r.valid()) return -1;
        // The slot is claimed before any child is read, which puts a parent ahead of its children:
        // an object at 0 whose first child has one child of its own gives 0, 1, 2, and the next
        // sibling gets 3. Children also need this index as their parent.
        const int index = static_cast<int>(tree_.objects.size());
        tree_.objects.emplace_back();
        ObjectDesc desc;
        desc.pointer = pointer;
        desc.parent = parent;
        readIdentity(r, place, defaultName, desc);
        readParts(r, desc);
        readScripts(value, r, desc);
        if (const auto children = value.find("children"); children != value.end()) {
            forEachElement(*children, r.at("children"), [&](Json& child, const std::string& p) {
                const int c = read(child, p, index, Place::Child);
                // A child that was not an object took no slot, so there is no index to link.
                if (c >= 0) desc.children.push_back(c);
            });
        }
        // Stored by index at the very end because reading the children may have grown the vector,
        // which would leave a reference to the slot dangling.
        tree_.objects[index] = std::move(desc);
        return index;
    }

    template <class Visit>
    void forEachElement(Json& array, const std::string& pointer, Visit visit) {
        if (!array.is_array()) {
            errors_(pointer, "expected an array, got " + describe(array));
            return;
        }
        for (std::size_t i = 0; i < array.size(); ++i) visit(array[i], childPointer(pointer, i));
    }

private:
    void readIdentity(const ObjectReader& r, Place place, std::string_view defaultName,
                      ObjectDesc& desc) {
        desc.name = std::string(defaultName);
        // A template root may leave its name out and keep the default; for other objects the
        // default is empty and the name is required.
        if (place == Place::TemplateRoot)
            r.read("name", desc.name);
        else
            r.require("name", desc.name);
        // Checked only when the file gives a string, so a missing name or one of another type does
        // not draw this second message.
        if (r.find("name") && r.find("name")->is_string()) checkName(r, desc.name);
        r.read("tag", desc.tag);
        if (desc.tag.empty()) r.error("tag", "expected a tag, got \"\"");
        r.read("active", desc.active);
        r.read("position", desc.position);
        r.read("rotation", desc.rotation);
        r.read("scale", desc.scale);
        r.read("surviveLoads", desc.surviveLoads);
        // Template roots pass as well as top-level objects; only children are refused.
        if (desc.surviveLoads && place == Place::Child)
            r.error("surviveLoads", "only a top-level object can survive level loads");
    }

    // Names are path steps in references ("@/Hud/Timer#label"), so they keep clear of '/' and '#'.
    void checkName(const ObjectReader& r, const std::string& name) {
        if (name.empty() || name.find_first_of("/#") != std::string::npos)
            r.error("name", "expected a name without '/' or '#', got " + inQuotes(name));
    }

    void readParts(const ObjectReader& r, ObjectDesc& desc) {
        if (const Json* v = r.find("collider"))
            desc.collider = readCollider(*v, r.at("collider"), errors_);
        const Json* mesh = r.find("mesh");
        const Json* material = r.find("material");
        // Either key alone asks for a renderer. Both are keys of the object itself, so the
        // object's own pointer is passed down.
        if (mesh || material) desc.renderer = readRenderer(mesh, material, r.pointer(), errors_);
        if (const Json* v = r.find("camera")) desc.camera = readCamera(*v, r.at("camera"), errors_);
        if (const Json* v = r.find("light")) desc.light = readLight(*v, r.at("light"), errors_);
        if (const Json* v = r.find("audio")) desc.audio = readAudio(*v, r.at("audio"), errors_);
        if (const Json* v = r.find("ui")) desc.ui = readUi(*v, r.at("ui"), errors_);
    }

    // The fields stay JSON until the script's declaration says what they are; they are moved out
    // of the document rather than copied.
    void readScripts(Json& object, const ObjectReader& r, ObjectDesc& desc) {
        const auto scripts = object.find("scripts");
        if (scripts == object.end()) return;
        forEachElement(*scripts, r.at("scripts"), [&](Json& entry, const std::string& p) {
            ObjectReader s(entry, p, errors_, {"class", "enabled", "fields"});
            if (!s.valid()) return;
            ScriptDesc script;
            script.pointer = p;
            if (s.require("class", script.className) && script.className.empty())
                s.error("class", "expected a script class name, got \"\"");
            s.read("enabled", script.enabled);
            if (const Json* fields = s.find("fields")) {
                if (fields->is_object())
                    script.fields = std::move(entry["fields"]);
                else
                    s.error("fields", "expected an object of field names and values, got " +
                                          describe(*fields));
            }
            desc.scripts.push_back(std::move(script));
        });
    }

    ObjectTree& tree_;
    const FileErrors& errors_;
};

void readTemplates(Json& doc, const ObjectReader& r, LevelDesc& level) {
    const auto found = doc.find("templates");
    if (found == doc.end()) return;
    Json* templates = &*found;
    if (!templates->is_object()) {
        r.error("templates",
                "expected an object of template names and objects, got " + describe(*templates));
        return;
    }
    for (auto& [name, value] : templates->items()) {
        const std::string pointer = childPointer(r.at("templates"), name);
        // A badly named template is skipped whole, so mistakes inside it are not reported until
        // the name is right.
        if (!isAssetName(name)) {
            r.errors()(pointer, "expected a template name of letters, digits, '-' and '_', got " +
                                    inQuotes(name));
            continue;
        }
        ObjectTree tree;
        tree.pointer = pointer;
        TreeReader reader(tree, r.errors());
        // Each template gets a fresh tree, so a root that was read is at index 0. The key in
        // "templates" is its default name.
        if (reader.read(value, pointer, -1, Place::TemplateRoot, name) >= 0)
            tree.roots.push_back(0);
        level.templates.emplace(name, std::move(tree));
    }
}

void readMaterials(const ObjectReader& r, LevelDesc& level) {
    const Json* materials = r.find("materials");
    if (!materials) return;
    if (!materials->is_object()) {
        r.error("materials",
                "expected an object of material names and settings, got " + describe(*materials));
        return;
    }
    for (const auto& [name, value] : materials->items()) {
        const std::string pointer = childPointer(r.at("materials"), name);
        // An empty name is reported, yet the settings are still read so that their mistakes show
        // up too.
        if (name.empty()) r.errors()(pointer, "expected a material name, got \"\"");
        if (auto m = readMaterial(value, pointer, r.errors())) {
            m->name = name;
            level.materials.emplace(name, std::move(*m));
        }
    }
}

// Objects in an "objects" or "children" array and below, counted before any is read, so a huge
// file is refused at once.
std::size_t objectsIn(const Json& list) {
    // A list of the wrong type counts as nothing here; the reader reports it later. Elements that
    // are not objects do count: [{"children": [{}, {}]}, 5] gives 1 + 2 + 1 = 4.
    if (!list.is_array()) return 0;
    std::size_t count = 0;
    for (const Json& object : list) {
        ++count;
        if (!object.is_object()) continue;
        if (const auto children = object.find("children"); children != object.end())
            count += objectsIn(*children);
    }
    return count;
}

// May return a partly filled level after an error; the caller must look at the error count before
// using it.
LevelDesc readLevel(Json& doc, const FileErrors& errors) {
    LevelDesc level;
    ObjectReader r(doc, "", errors, {"name", "templates", "materials", "environment", "objects"});
    if (!r.valid()) return level;
    r.read("name", level.name);
    readTemplates(doc, r, level);
    readMaterials(r, level);
    if (const Json* env = r.find("environment"))
        level.environment = readEnvironment(*env, r.at("environment"), errors);
    const auto objects = doc.find("objects");
    if (objects == doc.end()) {
        errors("", "the key \"objects\" is missing");
        return level;
    }
    // Templates have been read by now and are counted from their trees, once each however often
    // they are used. The level's own objects are still JSON. A total equal to the limit is
    // accepted.
    std::size_t count = objectsIn(*objects);
    for (const auto& [name, tree] : level.templates) count += tree.objects.size();
    if (count > kMaxLevelObjects) {
        errors("/objects", "the level has " + std::to_string(count) + " objects, more than the " +
                               std::to_string(kMaxLevelObjects) + " a level may have");
        return level;
    }
    level.objects.pointer = "/objects";
    TreeReader reader(level.objects, errors);
    reader.forEachElement(*objects, "/objects", [&](Json& value, const std::string& p) {
        const int index = reader.read(value, p, -1, Place::LevelTop);
        // Root indices are not consecutive when objects have children: if the first has two
        // childless ones, the second root is 3.
        if (index >= 0) level.objects.roots.push_back(index);
    });
    return level;
}

}  // namespace

// The text is parsed, then joined with the levels it includes, and only then read, so the reader
// sees one whole document. Failure in either of the first two steps ends the work at once.
std::shared_ptr<const ParsedFile> readLevelText(std::string_view text, std::string display,
                                                Diagnostics& diagnostics, IncludedFiles& includes) {
    // The diagnostics may already hold errors of other files, so only a rise in the count speaks
    // against this one.
    const std::size_t before = diagnostics.count();
    auto doc = parseJson(text, FileErrors(diagnostics, display));
    if (!doc) return nullptr;
    std::shared_ptr<const Origins> origins;
    if (!composeLevel(*doc, FileErrors(diagnostics, display), includes, origins)) return nullptr;
    // Takes its own copies of the name and origins, which lets both be moved into the result below
    // while the level is still being read.
    const FileErrors errors(diagnostics, display, origins);
    auto file = std::make_shared<ParsedFile>(
        ParsedFile{std::move(display), std::move(origins), readLevel(*doc, errors)});
    return diagnostics.count() == before ? file : nullptr;
}

std::shared_ptr<const ParsedFile> readTemplateText(std::string_view text, std::string display,
                                                   std::string_view defaultName,
                                                   Diagnostics& diagnostics) {
    const std::size_t before = diagnostics.count();
    const FileErrors errors(diagnostics, display);
    auto doc = parseJson(text, errors);
    if (!doc) return nullptr;
    ObjectTree tree;
    TreeReader reader(tree, errors);
    // The object is the whole document, so its pointers start from the empty one, as does the
    // tree's.
    if (reader.read(*doc, "", -1, Place::TemplateRoot, defaultName) >= 0) tree.roots.push_back(0);
    auto file =
        std::make_shared<ParsedFile>(ParsedFile{std::move(display), nullptr, std::move(tree)});
    return diagnostics.count() == before ? file : nullptr;
}

}  // namespace platform::levelfile
