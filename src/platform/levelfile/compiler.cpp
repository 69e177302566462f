/*
 * Checks a parsed level and turns it into a CompiledLevel, or reports errors and gives null.
 * Compiler walks the level's object tree first; each template first met on the way gets an index
 * and joins a queue, which run then empties with the same walk, so templates may refer to each
 * other in any order. For each tree a TreeResolver answers what the field checks ask about
 * references, and turns back to the Compiler for what belongs to the whole level: templates,
 * materials and probe scripts. An error does not stop the walk, so one run can report many.
 */
#include "platform/levelfile/compiler.h"

#include <algorithm>
#include <deque>
#include <map>

#include "platform/core/script.h"
#include "platform/core/script_registry.h"
#include "platform/levelfile/field_checker.h"
#include "platform/levelfile/field_visitors.h"
#include "platform/levelfile/json_reader.h"
#include "platform/levelfile/reference.h"

namespace platform::levelfile {
namespace {

// The kind decides which object paths a tree may use: the level only "@/" paths, a template file
// only "@." paths, an inline template both.
enum class TreeKind { Level, InlineTemplate, FileTemplate };

// Holds the tree by reference and its own FileErrors, so that messages name the file the tree came
// from.
struct TreeContext {
    const ObjectTree& tree;
    FileErrors errors;
    TreeKind kind;
};

// The object at `path`, stepping down from the objects `starts`; `matched` counts the steps found.
int lookup(const ObjectTree& tree, const std::vector<int>& starts,
           const std::vector<std::string>& path, std::size_t& matched) {
    const std::vector<int>* candidates = &starts;
    int found = -1;
    for (matched = 0; matched < path.size(); ++matched) {
        // Among siblings of the same name the first one is taken, so later ones cannot be reached
        // by path.
        const auto it = std::find_if(candidates->begin(), candidates->end(),
                                     [&](int i) { return tree.objects[i].name == path[matched]; });
        // On failure matched is the position of the step that was not found, which locate uses for
        // its message. For Runner, Arm, Hand with no Hand under Arm it is 2.
        if (it == candidates->end()) return -1;
        found = *it;
        candidates = &tree.objects[found].children;
    }
    return found;
}

std::string joinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out.append(out.empty() ? "" : ", ").append(n);
    return out;
}

// Compiles one level, once: out_, the template index and the queue fill up during run and are not
// reset.
class Compiler {
public:
    // The parsed file must hold a level, since level->level() is dereferenced unchecked. The
    // initialisers read the pointer before the body moves it away.
    Compiler(std::shared_ptr<const ParsedFile> level, TemplateFiles& files,
             Diagnostics& diagnostics)
        : level_(*level->level()),
          levelErrors_(diagnostics, level->display, level->origins),
          files_(files),
          diagnostics_(diagnostics) {
        // The result shares ownership of the file, because level_, out_->level and the tree
        // pointers all point into it.
        out_->sources.push_back(std::move(level));
        out_->level = &level_;
    }

    std::shared_ptr<const CompiledLevel> run() {
        // The diagnostics may already hold messages from earlier work, so only an increase counts
        // as a failure of this level.
        const std::size_t before = diagnostics_.count();
        compileTree({level_.objects, levelErrors_, TreeKind::Level}, out_->objects);
        // Every inline template is part of the level file, so it is checked even when unused.
        for (const auto& [name, tree] : level_.templates)
            templateIndex(name, false, tree.pointer, levelErrors_);
        // An empty sky name means that none is set and is not an error.
        const auto& env = level_.environment;
        if (!env.sky.empty() && !level_.materials.count(env.sky))
            levelErrors_(env.skyPointer, noMaterial(env.sky));
        // Compiling a template can add more to the queue. It still runs dry, because indexOf_ lets
        // each template in only once, even one that refers to itself.
        while (!pending_.empty()) {
            // A copy is needed: pop_front destroys the element, and its tree and errors are used
            // afterwards.
            const Pending p = pending_.front();
            pending_.pop_front();
            // The tree is built in a local and moved in at the end. Compiling it may append to
            // out_->templates and move that vector's storage, so a reference to the element held
            // across the call could dangle.
            CompiledTree tree;
            compileTree({*p.tree, p.errors, p.kind}, tree);
            out_->templates[p.index].tree = std::move(tree);
        }
        if (diagnostics_.count() != before) return nullptr;
        return out_;
    }

    // --- what the resolver asks of the whole level -----------------------------------------

    const ObjectTree& levelTree() const { return level_.objects; }

    // Gives the position of a template in out_->templates, registering it on first use. The index
    // is valid at once, though its tree stays empty until run reaches it; nullopt means the
    // template could not be had.
    std::optional<int> templateIndex(const std::string& name, bool fromFile,
                                     const std::string& pointer, const FileErrors& errors) {
        // An inline template hides a file of the same name, except for references from a template
        // file, which look only at files.
        const bool useInline = !fromFile && level_.templates.count(name);
        // The key says where the template was found, not who asked. An inline "Coin" is (false,
        // "Coin") and the file is (true, "Coin"), so both can exist side by side, while a level
        // reference that falls back to the file shares the file's entry.
        const auto key = std::make_pair(!useInline, name);
        if (const auto it = indexOf_.find(key); it != indexOf_.end()) {
            if (it->second < 0) return std::nullopt;  // already reported
            return it->second;
        }
        const ObjectTree* tree = nullptr;
        std::string display = levelErrors_.file();
        std::shared_ptr<const Origins> origins = levelErrors_.origins();
        if (useInline) {
            tree = &level_.templates.find(name)->second;
        } else {
            bool missing = false;
            auto file = files_.templateFile(name, diagnostics_, missing);
            if (!file) {
                // Only an absent file is reported at the reference; for other failures
                // templateFile has been handed the diagnostics itself.
                if (missing) errors(pointer, noTemplate(name, fromFile));
                // Remembering the failure as -1 keeps further references from loading the file and
                // reporting it again.
                indexOf_[key] = -1;
                return std::nullopt;
            }
            // The pointer is taken before the file is moved into sources. It stays valid, since
            // the move hands over ownership and leaves the parsed file in place.
            tree = file->templateTree();
            display = file->display;
            origins = nullptr;
            out_->sources.push_back(std::move(file));
        }
        // The size before the push is the index of the new element. The placeholder keeps that
        // place, so indices already given out never shift.
        const int index = static_cast<int>(out_->templates.size());
        out_->templates.push_back({name, {}});
        indexOf_[key] = index;
        pending_.push_back({index, tree, FileErrors(diagnostics_, display, origins),
                            useInline ? TreeKind::InlineTemplate : TreeKind::FileTemplate});
        return index;
    }

    bool hasMaterial(const std::string& name) const { return level_.materials.count(name) != 0; }

    // Gives a sample instance of a script class, used only to ask what it declares and which
    // fields accept it. One is made per class name, and a null result is kept as well. The
    // Compiler owns it, so callers must not keep the pointer beyond its life.
    platform::Script* probe(const std::string& className) {
        auto it = probes_.find(className);
        if (it == probes_.end())
            it = probes_.emplace(className, platform::ScriptRegistry::instance().create(className))
                     .first;
        return it->second.get();
    }

    // The registered classes a script field takes, for its error message.
    std::string acceptedClasses(const platform::AnyScriptRef& field) {
        std::vector<std::string> names;
        // This may create a sample of every registered class, which is acceptable because it runs
        // only when an error message is being built.
        for (const auto& name : platform::ScriptRegistry::instance().names())
            if (const platform::Script* s = probe(name); s && field.accepts(s))
                names.push_back(name);
        return names.empty() ? "none is registered" : joinNames(names);
    }

    static std::string noMaterial(const std::string& name) {
        return "no material " + inQuotes(name) + " among the level's \"materials\"";
    }

private:
    // A queued tree carries its own FileErrors because it may come from another file than the
    // reference that queued it.
    struct Pending {
        int index;
        const ObjectTree* tree;
        FileErrors errors;
        TreeKind kind;
    };

    std::string noTemplate(const std::string& name, bool fromFile) const {
        // From a template file the level's own templates were not searched, so the message leaves
        // that part out.
        return "no template " + inQuotes(name) + ": " +
               (fromFile ? std::string()
                         : "the level has none of that name under \"templates\", and ") +
               "there is no file " + files_.templateFileDisplay(name);
    }

    void compileTree(const TreeContext& ctx, CompiledTree& out);
    std::vector<BoundField> checkScript(const ScriptDesc& script, int owner,
                                        ReferenceResolver& resolver, const FileErrors& errors);

    const LevelDesc& level_;
    // Serves the level's tree and is also the source of the file name and origins for inline
    // templates, which are part of the same file.
    FileErrors levelErrors_;
    TemplateFiles& files_;
    Diagnostics& diagnostics_;
    std::shared_ptr<CompiledLevel> out_ = std::make_shared<CompiledLevel>();
    std::map<std::pair<bool, std::string>, int> indexOf_;  // (from a file?, name) -> template
    std::deque<Pending> pending_;
    std::map<std::string, std::unique_ptr<platform::Script>, std::less<>> probes_;
};

// Resolves the references written in one tree (the level's, or one template's).
class TreeResolver final : public ReferenceResolver {
public:
    // Keeps references to both arguments, so it must not outlive the compileTree call that makes
    // it.
    TreeResolver(Compiler& compiler, const TreeContext& ctx) : compiler_(compiler), ctx_(ctx) {}

    const FileErrors& errors() const override { return ctx_.errors; }

    // Tells whether the target is the owner itself or one of its ancestors. With Hand under Arm
    // under Runner, owner Hand and target Runner give true, the reverse gives false.
    bool isOrHolds(const ObjectTarget& target, int owner) const override {
        const Scope own = ctx_.kind == TreeKind::Level ? Scope::Level : Scope::Copy;
        // Indices mean something only within one tree. A reference from an inline template to a
        // level object can carry the same number as an object of the template and still be a
        // different one.
        if (target.index < 0 || target.scope != own) return false;
        for (int i = owner; i >= 0; i = ctx_.tree.objects[static_cast<std::size_t>(i)].parent)
            if (i == target.index) return true;
        return false;
    }

    std::optional<ObjectTarget> object(const Json& value, const std::string& pointer,
                                       ObjectNeed need) override {
        // Null is a valid empty reference and gives a target with index -1. In the resolver's
        // methods nullopt means instead that no usable target was found.
        if (value.is_null()) return ObjectTarget{};
        const char* expected =
            need == ObjectNeed::Button  ? "a reference to an object with a ui button"
            : need == ObjectNeed::Label ? "a reference to an object with a ui label"
                                        : "an object reference like \"@/Runner\"";
        const auto ref = parse(value, pointer, Reference::Kind::Object, expected);
        if (!ref) return std::nullopt;
        // Script references such as "@/Player#Mover" parse as the same kind as object references,
        // so the class part has to be ruled out separately.
        if (!ref->className.empty()) {
            errors()(pointer, std::string("expected ") + expected + ", got " + describe(value) +
                                  " (a script; drop the \"#" + ref->className + "\")");
            return std::nullopt;
        }
        const auto target = locate(*ref, pointer);
        if (!target || !hasNeededUi(*target, need, *ref, pointer)) return std::nullopt;
        return target;
    }

    std::optional<ScriptTarget> script(const Json& value, const std::string& pointer,
                                       const platform::AnyScriptRef& field) override {
        if (value.is_null()) return ScriptTarget{};
        const auto ref = parse(value, pointer, Reference::Kind::Object,
                               "a script reference like \"@/Player#Mover\"");
        if (!ref) return std::nullopt;
        // Likewise an operation like "@/Player#Mover.OnValueChanged" has the right kind and names
        // a script, but is one part too long for a script field.
        if (!ref->method.empty()) {
            errors()(pointer, "expected a script reference like \"@/Player#Mover\", got " +
                                  describe(value) + " (an operation; drop the \"." + ref->method +
                                  "\")");
            return std::nullopt;
        }
        auto target = scriptTarget(*ref, value, pointer);
        if (!target) return std::nullopt;
        const platform::Script* probe = compiler_.probe(target->className);
        if (!probe) return std::nullopt;  // the unknown class is reported where it is used
        if (!field.accepts(probe)) {
            errors()(pointer, "expected a script of a class this field takes (" +
                                  compiler_.acceptedClasses(field) + "), got " + describe(value));
            return std::nullopt;
        }
        return target;
    }

    std::optional<TemplateTarget> templateTarget(const Json& value,
                                                 const std::string& pointer) override {
        if (value.is_null()) return TemplateTarget{};
        const auto ref = parse(value, pointer, Reference::Kind::Template, "\"template:NAME\"");
        if (!ref) return std::nullopt;
        // Passing the kind of the tree keeps a template file from picking up an inline template of
        // whichever level uses it. The index returned may belong to a template not compiled yet.
        const auto index = compiler_.templateIndex(ref->name, ctx_.kind == TreeKind::FileTemplate,
                                                   pointer, errors());
        if (!index) return std::nullopt;
        return TemplateTarget{*index};
    }

    std::optional<MaterialTarget> material(const Json& value, const std::string& pointer) override {
        if (value.is_null()) return MaterialTarget{};
        const auto ref = parse(value, pointer, Reference::Kind::Material, "\"material:NAME\"");
        if (!ref) return std::nullopt;
        // Materials are looked up in the level for every tree, so a template file can name only
        // materials that the level using it defines.
        if (!compiler_.hasMaterial(ref->name)) {
            errors()(pointer, Compiler::noMaterial(ref->name));
            return std::nullopt;
        }
        return MaterialTarget{ref->name};
    }

    // A slider's "onValueChanged" entry: a script's declared operation.
    std::optional<MethodBinding> method(const MethodLink& link, int slider) {
        // Wrapping the text in a Json value lets the link go through the same parsing and error
        // messages as script fields.
        const Json value(link.reference);
        const char* expected = "a script operation like \"@/Player#Mover.OnValueChanged\"";
        const auto ref = parse(value, link.pointer, Reference::Kind::Object, expected);
        if (!ref) return std::nullopt;
        if (ref->method.empty()) {
            errors()(link.pointer,
                     std::string("expected ") + expected + ", got " + describe(value));
            return std::nullopt;
        }
        auto target = scriptTarget(*ref, value, link.pointer);
        if (!target) return std::nullopt;
        platform::Script* probe = compiler_.probe(target->className);
        if (!probe) return std::nullopt;
        // The sample script passes its declarations to the lister, which collects the operation
        // names; the written name must match one of them exactly.
        MethodLister lister;
        probe->fields(lister);
        if (std::find(lister.names.begin(), lister.names.end(), ref->method) ==
            lister.names.end()) {
            errors()(link.pointer, "the script " + inQuotes(target->className) +
                                       " declares no operation " + inQuotes(ref->method) +
                                       (lister.names.empty()
                                            ? " (it declares none)"
                                            : " (it declares: " + joinNames(lister.names) + ")"));
            return std::nullopt;
        }
        return MethodBinding{slider, std::move(*target), ref->method};
    }

private:
    std::optional<Reference> parse(const Json& value, const std::string& pointer,
                                   Reference::Kind kind, const char* expected) {
        std::string error;
        std::optional<Reference> ref;
        // Text is parsed only from a string. Any other value leaves ref empty and ends in the
        // "expected" message.
        if (value.is_string()) ref = parseReference(value.get_ref<const std::string&>(), error);
        if (ref && ref->kind == kind) return ref;
        // A string that looks like a reference but does not parse gets the parser's own
        // explanation. A well-formed reference of the wrong kind, or plain text, gets the
        // "expected" message instead.
        const bool malformed =
            !ref && value.is_string() && looksLikeReference(value.get_ref<const std::string&>());
        errors()(pointer, (malformed ? error : std::string("expected ") + expected + " or null") +
                              ", got " + describe(value));
        return std::nullopt;
    }

    // Copy stands for the tree being compiled and Level for the level's, so an index must be read
    // together with its scope.
    const ObjectTree& treeOf(Scope scope) const {
        return scope == Scope::Copy ? ctx_.tree : compiler_.levelTree();
    }

    // Finds the object a path names and gives its scope and index. On success the index is never
    // -1, so callers can use it on the tree directly.
    std::optional<ObjectTarget> locate(const Reference& ref, const std::string& pointer) {
        Scope scope = Scope::Level;
        if (ref.relative) {
            if (ctx_.kind == TreeKind::Level) {
                errors()(pointer,
                         "\"@.\" paths work only inside a template; a level names its "
                         "objects from the top, like \"@/Runner\"");
                return std::nullopt;
            }
            scope = Scope::Copy;
        } else if (ctx_.kind == TreeKind::FileTemplate) {
            errors()(pointer,
                     "a template file names only its own objects: \"@./Child\", or \"@.\" "
                     "for its root");
            return std::nullopt;
        }
        const ObjectTree& tree = treeOf(scope);
        // A bare "@." is the template's root, which is object 0 of its tree.
        if (ref.relative && ref.path.empty()) return ObjectTarget{scope, 0};
        // A relative path starts below the root, so its first step names a child and not the root
        // itself.
        const std::vector<int>& starts = ref.relative ? tree.objects[0].children : tree.roots;
        std::size_t matched = 0;
        const int index = lookup(tree, starts, ref.path, matched);
        if (index >= 0) return ObjectTarget{scope, index};
        // Cutting the path to the steps that matched shows where it broke. For "@/Runner/Arm/Hand"
        // without an Arm, matched is 1 and the message says that "@/Runner" has no child "Arm".
        Reference found = ref;
        found.path.resize(matched);
        const std::string where = matched > 0 ? inQuotes(pathText(found))
                                              : (ref.relative ? std::string("the template's root")
                                                              : "the level's top objects");
        errors()(pointer, "nothing is at " + inQuotes(pathText(ref)) + ": " + where +
                              (matched > 0 || ref.relative ? " has no child " : " include no ") +
                              inQuotes(ref.path[matched]));
        return std::nullopt;
    }

    bool hasNeededUi(const ObjectTarget& target, ObjectNeed need, const Reference& ref,
                     const std::string& pointer) {
        // A plain object field takes any object, so only button and label fields look at the ui.
        if (need == ObjectNeed::Any) return true;
        const ObjectDesc& o = treeOf(target.scope).objects[target.index];
        const bool button = o.ui && std::holds_alternative<platform::Button>(o.ui->control);
        const bool label = o.ui && std::holds_alternative<platform::Label>(o.ui->control);
        if ((need == ObjectNeed::Button && button) || (need == ObjectNeed::Label && label))
            return true;
        errors()(pointer, std::string("expected an object with a ui ") +
                              (need == ObjectNeed::Button ? "button" : "label") + ", but " +
                              inQuotes(pathText(ref)) + " has " +
                              (o.ui ? "another control" : "no ui"));
        return false;
    }

    // Shared by script fields and slider links: checks that the object exists and carries enough
    // scripts of the named class. Whether that class suits the use is left to the caller.
    std::optional<ScriptTarget> scriptTarget(const Reference& ref, const Json& value,
                                             const std::string& pointer) {
        if (ref.className.empty()) {
            errors()(pointer, "expected a script, like \"@/Player#Mover\", got " + describe(value) +
                                  " (an object)");
            return std::nullopt;
        }
        const auto object = locate(ref, pointer);
        if (!object) return std::nullopt;
        const ObjectDesc& o = treeOf(object->scope).objects[object->index];
        const auto count =
            std::count_if(o.scripts.begin(), o.scripts.end(),
                          [&](const ScriptDesc& s) { return s.className == ref.className; });
        // Ordinals count from 1 among scripts of the same class on one object. With two Mover
        // scripts, ordinal 2 is the last that passes and 3 is reported as "has 2 scripts", "not
        // 3".
        if (count < ref.ordinal) {
            errors()(pointer, inQuotes(pathText(ref)) + " has " + std::to_string(count) +
                                  " script" + (count == 1 ? "" : "s") + " of class " +
                                  inQuotes(ref.className) +
                                  (ref.ordinal > 1 ? ", not " + std::to_string(ref.ordinal) : ""));
            return std::nullopt;
        }
        return ScriptTarget{*object, ref.className, ref.ordinal};
    }

    Compiler& compiler_;
    const TreeContext& ctx_;
};

// Checks one tree and fills out with its field values and slider bindings. out.fields gets one
// entry per script, an empty one for an unknown class too, so its order matches the scripts of the
// tree.
void Compiler::compileTree(const TreeContext& ctx, CompiledTree& out) {
    out.tree = &ctx.tree;
    TreeResolver resolver(*this, ctx);
    for (std::size_t i = 0; i < ctx.tree.objects.size(); ++i) {
        const ObjectDesc& o = ctx.tree.objects[i];
        for (const ScriptDesc& s : o.scripts)
            out.fields.push_back(checkScript(s, static_cast<int>(i), resolver, ctx.errors));
        // Only a material given by name is looked up; one with own set does not depend on the
        // level's list.
        if (o.renderer && o.renderer->material && !o.renderer->material->own &&
            !hasMaterial(o.renderer->material->name))
            ctx.errors(o.renderer->material->pointer, noMaterial(o.renderer->material->name));
        if (!o.ui) continue;
        // A link that fails has been reported and is left out, so methods has no fixed relation to
        // the links in the file.
        for (const MethodLink& link : o.ui->onValueChanged)
            if (auto binding = resolver.method(link, static_cast<int>(i)))
                out.methods.push_back(std::move(*binding));
    }
}

// Lets the script drive the check: the sample instance passes each field it declares to the
// checker, which compares them with what the file gives.
std::vector<BoundField> Compiler::checkScript(const ScriptDesc& script, int owner,
                                              ReferenceResolver& resolver,
                                              const FileErrors& errors) {
    platform::Script* p = probe(script.className);
    if (!p) {
        // The message points at the "class" entry. The fields are not checked, since without a
        // class nothing says what they should be.
        errors(childPointer(script.pointer, "class"),
               "no script class is registered as " + inQuotes(script.className));
        return {};
    }
    FieldChecker checker(script.fields, childPointer(script.pointer, "fields"), resolver, owner);
    p->fields(checker);
    // This has to follow the fields call, because only then does the checker know which names the
    // script declares.
    checker.reportUndeclared(script.className);
    return checker.take();
}

}  // namespace

// The Compiler lasts only for this call. The result stays valid after it, because it points into
// the files kept in its sources and not into the Compiler.
std::shared_ptr<const CompiledLevel> compileLevel(std::shared_ptr<const ParsedFile> level,
                                                  TemplateFiles& files, Diagnostics& diagnostics) {
    return Compiler(std::move(level), files, diagnostics).run();
}

}  // namespace platform::levelfile
