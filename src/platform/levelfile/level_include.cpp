/*
 * Merges a level with the file it includes into one JSON document. The included file is loaded and
 * made whole first, by recursion, and the including file's edits are then applied to it: removals,
 * changes, additions, and last its remaining keys. Before any edit, each object gets a hidden mark
 * with the file and place it was written at, which travels with it as lists shift and values are
 * copied. After the outermost merge the marks are stripped, and the places that differ from what
 * the position suggests go into Origins.
 */
#include "platform/levelfile/level_include.h"

#include <algorithm>

#include "platform/base/asset_name.h"
#include "platform/levelfile/reference.h"

namespace platform::levelfile {

namespace {

// Marks where a JSON object of the whole was written, while files are put together. No parsed
// key can equal it: the parser refuses text that is not UTF-8.
const std::string kMark = "\xff";
// An include chain longer than this is refused (it is surely a mistake).
constexpr std::size_t kMaxIncludeDepth = 8;

// The pair that unmark reads back as [0] and [1].
Json place(int file, const std::string& pointer) {
    return Json::array({file, pointer});
}

// The text under `key` of a JSON object, or "" when there is none.
std::string textAt(const Json& object, const char* key) {
    // Anything that is not an object gives "", so callers can pass list items that nobody has
    // checked yet.
    if (!object.is_object()) return "";
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

// Every object of `node` learns where it was written, so that it keeps its place however the
// lists around it change.
void markAll(Json& node, int file, const std::string& pointer) {
    if (node.is_object()) {
        for (auto& [key, value] : node.items()) markAll(value, file, childPointer(pointer, key));
        // Set after the loop, or the loop would descend into the mark and mark it as well. Plain
        // values and arrays get no mark; they take their place from the enclosing object or from
        // markKey.
        node[kMark] = Json::object({{"at", place(file, pointer)}});
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i)
            markAll(node[i], file, childPointer(pointer, i));
    }
}

// `object[key]` (not itself an object) was written at `pointer` of `file`.
void markKey(Json& object, const std::string& key, int file, const std::string& pointer) {
    // Creates the "keys" table on first use, and a later write to the same key replaces its place.
    // Changing "size" of "@/Sun" records "/change/@~1Sun/size" under "size".
    object[kMark]["keys"][key] = place(file, pointer);
}

// Takes the marks out of the whole, telling `origins` wherever a part was written elsewhere than
// its parent says. `file` and `at` are where the parent's place puts `node`.
void unmark(Json& node, const std::string& pointer, int file, std::string at, Origins& origins) {
    if (node.is_array()) {
        // The place in the whole and the place in the file advance by the same index; an object
        // that has moved corrects this with its own mark.
        for (std::size_t i = 0; i < node.size(); ++i)
            unmark(node[i], childPointer(pointer, i), file, childPointer(at, i), origins);
        return;
    }
    if (!node.is_object()) return;
    // Stays null when there is no "keys" table, and contains on null is false.
    Json keys;
    if (const auto m = node.find(kMark); m != node.end()) {
        if (const auto own = m->find("at"); own != m->end()) {
            const int ownFile = (*own)[0].get<int>();
            std::string ownAt = (*own)[1].get<std::string>();
            // Only differences are recorded. If the first of two objects was removed, the other
            // sits at "/objects/0" but was written at "/objects/1", so it gets an entry; its
            // unedited children then continue from "/objects/1" and need none.
            if (ownFile != file || ownAt != at) origins.add(pointer, ownFile, ownAt);
            file = ownFile;
            at = std::move(ownAt);
        }
        // Taken out before the erase destroys it. The erase in turn must come before the loop
        // below, or the mark would be visited as an ordinary key.
        if (m->contains("keys")) keys = std::move((*m)["keys"]);
        node.erase(m);
    }
    for (auto& [key, value] : node.items()) {
        const std::string inWhole = childPointer(pointer, key);
        // Looks up only keys still present, so a place left behind by a key that was erased later
        // has no effect.
        if (keys.contains(key)) {
            const Json& written = keys[key];
            origins.add(inWhole, written[0].get<int>(), written[1].get<std::string>());
            unmark(value, inWhole, written[0].get<int>(), written[1].get<std::string>(), origins);
        } else {
            unmark(value, inWhole, file, childPointer(at, key), origins);
        }
    }
}

// Where an edit points into the included level: the list an object sits in, and its place there.
struct Found {
    // A list and an index rather than a pointer to the object, because removeAll needs the list to
    // erase from. It holds only until that list changes, so each edit locates its target afresh.
    Json* list = nullptr;
    std::size_t index = 0;
    Json& object() const { return (*list)[index]; }
};

// Serves one composeLevel call and keeps references to `files` and `origins`, which must outlive
// it. The chain starts with the outermost file, so including that one again counts as a cycle.
class Composer {
public:
    Composer(IncludedFiles& files, Origins& origins, const std::string& outermost)
        : files_(files), origins_(origins), chain_{outermost} {}

    // `doc` (of file `file`, with `errors`) made whole; false after reporting errors.
    bool compose(Json& doc, int file, const FileErrors& errors) {
        // Comes before the test for an include, because a file that includes nothing also needs
        // its marks once another file is merged over it.
        markAll(doc, file, "");
        if (!doc.is_object() || !doc.contains("include")) return true;
        Json base;
        if (!readIncluded(doc["include"], errors, base)) return false;
        const Edit edit{doc, file, errors, base};
        // The steps below report an error and carry on, so several mistakes show up in one run;
        // comparing counts tells at the end whether there were any.
        const std::size_t before = errors.diagnostics().count();
        // The order matters to references: after removal of the first of two objects named "Lamp",
        // a change reaches the other as "@/Lamp", and "@/Lamp[2]" finds nothing. The file's own
        // objects are appended later, so these edits cannot name them.
        if (const Json* v = find(doc, "remove")) removeAll(*v, edit);
        if (const Json* v = find(doc, "change")) changeAll(*v, edit);
        if (const Json* v = find(doc, "add")) addAll(*v, edit);
        for (auto& [key, value] : doc.items()) {
            // The document's own mark is skipped so that the included level keeps its mark; keys
            // put over it are marked one by one.
            if (key == kMark || key == "include" || key == "remove" || key == "change" ||
                key == "add")
                continue;
            if (key == "objects")
                appendObjects(value, edit);
            else if (key == "materials" || key == "templates" || key == "environment")
                putEntries(key, value, edit);
            else
                put(base, key, value, file, childPointer("", key));
        }
        doc = std::move(base);
        return errors.diagnostics().count() == before;
    }

private:
    // Holds references, so the steps can write to `base` through a const Edit.
    struct Edit {
        Json& doc;
        int file;
        const FileErrors& errors;
        Json& base;
    };

    static Json* find(Json& object, const char* key) {
        const auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    // Reads and makes whole the file `name` names; false after reporting why not.
    bool readIncluded(const Json& name, const FileErrors& errors, Json& out) {
        if (!name.is_string() || !isIncludeName(name.get<std::string>())) {
            errors("/include",
                   "expected a file below the levels folder, like \"shared/run.json\" (names of "
                   "letters, digits, '-' and '_', ending in .json), got " +
                       describe(name));
            return false;
        }
        const std::string included = name.get<std::string>();
        const std::string display = files_.includedDisplay(included);
        // Checked before the file is read, which is what ends the recursion on a cycle. If a
        // includes b and b includes a, the message shows a -> b -> a.
        if (std::find(chain_.begin(), chain_.end(), display) != chain_.end()) {
            std::string cycle;
            for (const auto& f : chain_) cycle += f + " -> ";
            errors("/include",
                   "the include comes back round to a file it started from: " + cycle + display);
            return false;
        }
        // The chain counts the outermost file, so eight nested includes pass, when it holds at
        // most 8 names beforehand, and the ninth is refused.
        if (chain_.size() > kMaxIncludeDepth) {
            errors("/include", "more than " + std::to_string(kMaxIncludeDepth) +
                                   " files include one another here");
            return false;
        }
        std::string text, why;
        if (!files_.includedText(included, text, why)) {
            errors("/include", "cannot include " + display + ": " + why);
            return false;
        }
        // Errors name the included file but go to the same diagnostics, so the count taken in
        // compose covers them.
        const FileErrors includedErrors(errors.diagnostics(), display);
        auto parsed = parseJson(text, includedErrors);
        if (!parsed) return false;
        // The edits look up and set keys in this document, so it must be an object from here on.
        if (!parsed->is_object()) {
            includedErrors("", "expected an object, got " + describe(*parsed));
            return false;
        }
        // The file is on the chain only while it is being made whole, so the chain holds just the
        // files that lead to the current one.
        chain_.push_back(display);
        const bool ok = compose(*parsed, origins_.addFile(display), includedErrors);
        chain_.pop_back();
        out = std::move(*parsed);
        return ok;
    }

    // For "shared/run.json" the stem is "shared/run": the loop checks "shared" and the last line
    // checks "run". Every part between slashes must pass, so an empty one, as in "a//b.json", is
    // put to isAssetName as well.
    static bool isIncludeName(const std::string& name) {
        if (!name.ends_with(".json")) return false;
        const std::string stem = name.substr(0, name.size() - 5);
        std::size_t start = 0;
        for (std::size_t slash; (slash = stem.find('/', start)) != std::string::npos;
             start = slash + 1)
            if (!platform::isAssetName(stem.substr(start, slash - start))) return false;
        return platform::isAssetName(stem.substr(start));
    }

    // `target[key] = value`, marking where a value that is not an object came from (an object
    // carries its own mark).
    static void put(Json& target, const std::string& key, const Json& value, int file,
                    const std::string& pointer) {
        target[key] = value;
        if (!value.is_object()) markKey(target, key, file, pointer);
    }

    // Keys of `patch` replace those of `target`, objects merging key by key and null taking a key
    // away.
    static void mergePatch(Json& target, const Json& patch, int file, const std::string& pointer) {
        for (const auto& [key, value] : patch.items()) {
            // Merging the patch's mark would make the target look as if it had been written in the
            // edit.
            if (key == kMark) continue;
            const std::string at = childPointer(pointer, key);
            // A patch of {"light": {"color": null, "power": 2}} drops "color", sets "power" and
            // leaves the other keys of an existing "light" alone.
            if (value.is_null()) {
                target.erase(key);
            } else if (value.is_object() && target.contains(key) && target[key].is_object()) {
                mergePatch(target[key], value, file, at);
            } else {
                // Arrays are replaced whole, not merged by element. An object that is new to the
                // target is copied as it is, so nulls inside it stay.
                put(target, key, value, file, at);
            }
        }
    }

    // The included level's object (or, with `scripts`, script) that `text` names; nullopt after
    // reporting why not.
    std::optional<Found> locate(const Json& text, const std::string& pointer, const Edit& edit,
                                bool scripts) {
        std::string error;
        std::optional<Reference> ref;
        if (text.is_string()) ref = parseReference(text.get<std::string>(), error);
        // The reference must be an absolute path to an object, without a method; a class part is
        // accepted only where a script may be named.
        if (!ref || ref->kind != Reference::Kind::Object || ref->relative || ref->path.empty() ||
            !ref->method.empty() || (!scripts && !ref->className.empty())) {
            edit.errors(pointer,
                        std::string("expected an object of the included level, like "
                                    "\"@/Hud/Timer\"") +
                            (scripts ? ", or one of its scripts, like \"@/Hud#leveltext\"" : "") +
                            ", got " + describe(text));
            return std::nullopt;
        }
        Json* list = find(edit.base, "objects");
        std::string walked;
        for (std::size_t step = 0; step < ref->path.size(); ++step) {
            const std::string& name = ref->path[step];
            const auto it = list && list->is_array() ? nthNamed(*list, name) : Json::iterator();
            // `list` is tested first because the iterator is a default one, not fit for comparing,
            // when there is no list.
            if (!list || !list->is_array() || it == list->end()) {
                // For "@/Hud/Timer" with "Hud" present but no "Timer", the message says "@/Hud"
                // has no child "Timer"; a failure at the first step speaks of the top objects
                // instead.
                edit.errors(pointer,
                            "nothing is at " + inQuotes(pathText(*ref)) +
                                " in the included level: " +
                                (walked.empty() ? std::string("its top objects include no ")
                                                : inQuotes("@" + walked) + " has no child ") +
                                inQuotes(name));
                return std::nullopt;
            }
            const Found found{list, static_cast<std::size_t>(it - list->begin())};
            if (step + 1 == ref->path.size())
                return ref->className.empty() ? std::optional<Found>(found)
                                              : scriptOf(found.object(), *ref, pointer, edit);
            walked += "/" + name;
            // Null when the object has no children; the next round reports that as a missing
            // child.
            list = find(found.object(), "children");
        }
        return std::nullopt;
    }

    // The object a path step names among `list`: "Name" the first of that name, "Name[3]" the
    // third (siblings may share a name).
    static Json::iterator nthNamed(Json& list, const std::string& step) {
        std::string name = step;
        long nth = 1;
        if (const auto open = step.rfind('['); open != std::string::npos && step.ends_with(']')) {
            const std::string digits = step.substr(open + 1, step.size() - open - 2);
            // "Lamp[3]" gives the name "Lamp" and nth 3. A bracket part such as "[0]" or "[x]" is
            // not a position, so the whole step is taken as a literal name. At most five digits
            // are accepted, which keeps stol in range.
            if (!digits.empty() && digits.size() < 6 && digits[0] != '0' &&
                std::all_of(digits.begin(), digits.end(),
                            [](char c) { return c >= '0' && c <= '9'; })) {
                name = step.substr(0, open);
                nth = std::stol(digits);
            }
        }
        return std::find_if(list.begin(), list.end(),
                            [&](const Json& o) { return textAt(o, "name") == name && --nth == 0; });
    }

    std::optional<Found> scriptOf(Json& object, const Reference& ref, const std::string& pointer,
                                  const Edit& edit) {
        // Ordinals count from 1. When the search fails, `seen` holds the total for the message, as
        // in "has 2 scripts ... not 3".
        int seen = 0;
        if (Json* list = find(object, "scripts"); list && list->is_array())
            for (std::size_t i = 0; i < list->size(); ++i)
                if (textAt((*list)[i], "class") == ref.className && ++seen == ref.ordinal)
                    return Found{list, i};
        edit.errors(pointer, inQuotes(pathText(ref)) + " has " + std::to_string(seen) + " script" +
                                 (seen == 1 ? "" : "s") + " of class " + inQuotes(ref.className) +
                                 " in the included level" +
                                 (ref.ordinal > 1 ? ", not " + std::to_string(ref.ordinal) : ""));
        return std::nullopt;
    }

    // The included level's material or template of that reference; nullptr after reporting.
    Json* entry(const Reference& ref, const std::string& pointer, const Edit& edit) {
        const char* key = ref.kind == Reference::Kind::Material ? "materials" : "templates";
        Json* entries = find(edit.base, key);
        // Tested with contains first, because operator[] would create an empty entry for an
        // unknown name.
        if (entries && entries->is_object() && entries->contains(ref.name))
            return &(*entries)[ref.name];
        edit.errors(pointer,
                    std::string("the included level has no ") +
                        (ref.kind == Reference::Kind::Material ? "material " : "template ") +
                        inQuotes(ref.name) + " under \"" + key + "\"");
        return nullptr;
    }

    // "material:NAME" or "template:NAME", else nullopt (an object is meant).
    static std::optional<Reference> namedEntry(const Json& text) {
        // A parse error is dropped here: callers then try locate, which parses the text again and
        // reports it.
        std::string error;
        if (!text.is_string()) return std::nullopt;
        auto ref = parseReference(text.get<std::string>(), error);
        if (ref && ref->kind != Reference::Kind::Object) return ref;
        return std::nullopt;
    }

    void removeAll(const Json& list, const Edit& edit) {
        if (!list.is_array()) {
            edit.errors("/remove",
                        "expected an array of what to take out of the included "
                        "level, like [\"@/Hud/Timer\", \"material:sky\"], got " +
                            describe(list));
            return;
        }
        // Each entry sees the level as the previous ones left it. Of three objects named "Lamp",
        // removing "@/Lamp[1]" and then "@/Lamp[2]" takes out the first and the third.
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string pointer = childPointer("/remove", i);
            if (const auto ref = namedEntry(list[i])) {
                if (entry(*ref, pointer, edit))
                    edit.base[ref->kind == Reference::Kind::Material ? "materials" : "templates"]
                        .erase(ref->name);
            } else if (const auto found = locate(list[i], pointer, edit, true)) {
                found->list->erase(found->list->begin() +
                                   static_cast<std::ptrdiff_t>(found->index));
            }
        }
    }

    void changeAll(const Json& changes, const Edit& edit) {
        if (!changes.is_object()) {
            edit.errors("/change",
                        "expected an object of what to change in the included level "
                        "and how, like {\"@/Sun\": {\"light\": ...}}, got " +
                            describe(changes));
            return;
        }
        // Goes by sorted key, not by the order in the file. Renaming "@/Hud" therefore takes
        // effect before "@/Hud/Timer" is looked up, and the old path no longer matches.
        for (const auto& [key, patch] : changes.items()) {
            if (key == kMark) continue;
            const std::string pointer = childPointer("/change", key);
            if (!patch.is_object()) {
                edit.errors(pointer,
                            "expected an object of the keys to change, got " + describe(patch));
                continue;
            }
            Json* target = nullptr;
            if (const auto ref = namedEntry(Json(key)))
                target = entry(*ref, pointer, edit);
            else if (const auto found = locate(Json(key), pointer, edit, true))
                target = &found->object();
            if (target && target->is_object()) mergePatch(*target, patch, edit.file, pointer);
        }
    }

    void addAll(const Json& additions, const Edit& edit) {
        if (!additions.is_object()) {
            edit.errors("/add",
                        "expected an object of objects and the children to add to "
                        "them, like {\"@/Hud\": [...]}, got " +
                            describe(additions));
            return;
        }
        for (const auto& [key, children] : additions.items()) {
            if (key == kMark) continue;
            const std::string pointer = childPointer("/add", key);
            // Scripts are not accepted, since additions go into an object's "children".
            const auto found = locate(Json(key), pointer, edit, false);
            if (!found) continue;
            if (!children.is_array()) {
                edit.errors(pointer, "expected an array of objects, got " + describe(children));
                continue;
            }
            Json& object = found->object();
            // Children can be added to an object that had none; the new array needs no mark
            // because each added object brings its own.
            if (!object.contains("children")) object["children"] = Json::array();
            appendTo(object["children"], children, edit, pointer);
        }
    }

    void appendObjects(const Json& objects, const Edit& edit) {
        // With no list to append to, or a value that is not an array, the value is stored whole
        // and marked, so that later messages can point to this file.
        if (!objects.is_array() || !edit.base.contains("objects")) {
            put(edit.base, "objects", objects, edit.file, "/objects");
            return;
        }
        appendTo(edit.base["objects"], objects, edit, "/objects");
    }

    static void appendTo(Json& list, const Json& items, const Edit& edit,
                         const std::string& pointer) {
        if (!list.is_array()) return;  // the included file's own error
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The copy carries its mark, so its place stays known although its index in the merged
            // list differs.
            if (items[i].is_object())
                list.push_back(items[i]);
            else
                edit.errors(childPointer(pointer, i),
                            "expected an object, got " + describe(items[i]));
        }
    }

    // The file's materials or templates, each added or put in place of the included one.
    static void putEntries(const std::string& key, const Json& entries, const Edit& edit) {
        if (!entries.is_object() || !edit.base.contains(key) || !edit.base[key].is_object()) {
            put(edit.base, key, entries, edit.file, childPointer("", key));
            return;
        }
        // An entry of the same name is replaced whole, not merged; merging key by key is what
        // "change" does.
        for (const auto& [name, value] : entries.items())
            if (name != kMark)
                put(edit.base[key], name, value, edit.file,
                    childPointer(childPointer("", key), name));
    }

    IncludedFiles& files_;
    Origins& origins_;
    std::vector<std::string> chain_;  // the files being put together, outermost first
};

}  // namespace

bool composeLevel(Json& doc, const FileErrors& errors, IncludedFiles& files,
                  std::shared_ptr<const Origins>& origins) {
    // Without an include neither `doc` nor `origins` is touched.
    if (!doc.is_object() || !doc.contains("include")) return true;
    auto made = std::make_shared<Origins>();
    const int own = made->addFile(errors.file());
    Composer composer(files, *made, errors.file());
    // On failure `doc` may still carry marks and `origins` is not set, so the caller must not go
    // on to use the document.
    if (!composer.compose(doc, own, errors)) return false;
    // Done once here and not in compose, since the marks of an included file are still needed
    // while the outer files edit it.
    unmark(doc, "", own, "", *made);
    origins = std::move(made);
    return true;
}

}  // namespace platform::levelfile
