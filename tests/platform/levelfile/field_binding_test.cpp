// Script fields from level files: every kind binds through the script's own declaration, and
// every reference form names what it should.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <variant>

#include "level_test_support.h"
#include "platform/app/headless/selector.h"
#include "platform/core/template.h"
#include "platform/core/ui_element.h"

namespace levelfile_test {
namespace {

using platform::Object;

// Adds a typed lookup of bound scripts to the level fixture. The inherited object() is made public
// because the row functions in everyKind() call it from outside the class.
class FieldBindingTest : public BuiltLevelTest {
public:
    using BuiltLevelTest::object;

    // Returns the script of class T with the given ordinal on the object at the path, counting
    // from 1. Scripts of other classes in between are passed over without being counted.
    template <class T>
    T& script(std::string_view path, int ordinal = 1) {
        Object& o = object(path);
        int seen = 0;
        for (const auto& s : o.scripts())
            if (auto* t = dynamic_cast<T*>(s.get()); t && ++seen == ordinal) return *t;
        // ADD_FAILURE records the failure and carries on, so the function still has to return a
        // reference. The static stand-by gives it a default T, shared by later misses for the same
        // class.
        ADD_FAILURE() << "no script on " << path;
        static T none;
        return none;
    }
};

// Every kind of field, once: the file's value, what the script holds after the build, and the
// object the scenario selector "script:lfkinds.FIELD" finds through it (empty: the field names
// no one object, and the selector refuses it).
struct KindCase {
    std::string field;
    std::string json;
    // Takes the test as well as the script, because rows holding references compare them with
    // objects of the built level.
    std::function<void(FieldBindingTest&, const lfkinds&)> expectBound;
    std::string selects;
};

// The kinds of the fields a script declares, by name.
class KindRecorder final : public Fields {
public:
    // Called by the script's own fields() for each field it declares. FieldRef is a variant, and
    // the index of the alternative it holds serves as the field's kind.
    void field(std::string_view name, platform::FieldRef member) override {
        kinds.emplace(std::string(name), member.index());
    }
    std::map<std::string, std::size_t> kinds;
};

// The rows are joined into the fields of one script, so a check may look at another row's field,
// as blocks does with block. A field name may therefore appear only once.
std::vector<KindCase> everyKind() {
    using T = FieldBindingTest;
    // The count row uses the lowest 32-bit integer. C++ writes it as -2147483647 - 1, because
    // 2147483648 does not fit an int before the minus sign is applied.
    return {
        {"count", "-2147483648", [](T&, const lfkinds& k) { EXPECT_EQ(k.count, -2147483647 - 1); },
         ""},
        {"speed", "12", [](T&, const lfkinds& k) { EXPECT_EQ(k.speed, 12.0f); }, ""},
        {"flag", "false", [](T&, const lfkinds& k) { EXPECT_FALSE(k.flag); }, ""},
        {"label", R"("héllo")", [](T&, const lfkinds& k) { EXPECT_EQ(k.label, "héllo"); }, ""},
        {"target", R"("@/Hud/Timer")",
         [](T& t, const lfkinds& k) { EXPECT_EQ(k.target.get(), &t.object("/Hud/Timer")); },
         "/Hud/Timer"},
        {"button", R"("@/Hud/Retry")",
         [](T& t, const lfkinds& k) {
             // A failing ASSERT returns from this function only, so the test goes on with the
             // remaining rows.
             ASSERT_TRUE(k.button);
             EXPECT_EQ(k.button.object().get(), &t.object("/Hud/Retry"));
         },
         "/Hud/Retry"},
        {"text", R"("@/Hud/Timer")", [](T&, const lfkinds& k) { EXPECT_EQ(k.text.text(), "00"); },
         "/Hud/Timer"},
        {"block", R"("template:coin")",
         [](T&, const lfkinds& k) {
             ASSERT_TRUE(k.block);
             EXPECT_EQ(k.block->name(), "coin");
         },
         ""},
        {"paint", R"("material:gold")",
         [](T&, const lfkinds& k) {
             ASSERT_TRUE(k.paint);
             EXPECT_EQ(k.paint->name, "gold");
             EXPECT_EQ(k.paint->color(), (platform::Color{1, 0.8f, 0, 1}));
         },
         ""},
        {"peer", R"("@/Other#lfkinds")",
         [](T& t, const lfkinds& k) { EXPECT_EQ(k.peer.get(), &t.script<lfkinds>("/Other")); },
         "/Other"},
        {"targets", R"(["@/Hud", null, "@/Runner"])",
         [](T& t, const lfkinds& k) {
             ASSERT_EQ(k.targets.size(), 3u);
             EXPECT_EQ(k.targets[0].get(), &t.object("/Hud"));
             // A null entry keeps its place in the list, so the positions after it still match the
             // file.
             EXPECT_FALSE(k.targets[1]);
             EXPECT_EQ(k.targets[2].get(), &t.object("/Runner"));
         },
         ""},
        {"blocks", R"(["template:gem", "template:coin"])",
         [](T&, const lfkinds& k) {
             ASSERT_EQ(k.blocks.size(), 2u);
             EXPECT_EQ(k.blocks[0]->name(), "gem");
             // Both fields name the coin template and must hold the same one, not two that look
             // alike.
             EXPECT_EQ(k.blocks[1], k.block);
         },
         ""},
        {"paints", R"(["material:stone", null])",
         [](T&, const lfkinds& k) {
             ASSERT_EQ(k.paints.size(), 2u);
             // The file gives stone three numbers only; the alpha it leaves out becomes 1.
             EXPECT_EQ(k.paints[0]->color(), (platform::Color{0.5f, 0.5f, 0.5f, 1}));
             EXPECT_FALSE(k.paints[1]);
         },
         ""},
        {"weights", "[0.5, 2, -3]",
         [](T&, const lfkinds& k) {
             EXPECT_EQ(k.weights, (std::vector<float>{0.5f, 2, -3}));
         },
         ""},
    };
}

TEST_F(FieldBindingTest, EveryKindGoesThroughTheCheckTheBindingAndTheSelector) {
    const auto cases = everyKind();
    // The table covers every kind a script may declare, so a new kind cannot skip it.
    lfkinds declared;
    // fields() lists the declarations of a default script that is attached to no object, so the
    // kinds are known before any level is built.
    KindRecorder recorder;
    declared.fields(recorder);
    std::set<std::size_t> covered;
    for (const auto& c : cases) {
        ASSERT_TRUE(recorder.kinds.count(c.field)) << c.field;
        // A set, because several fields may share a kind and each kind should count once.
        covered.insert(recorder.kinds[c.field]);
    }
    // A new alternative in FieldRef raises the variant's size, and this fails until a declared
    // field of that kind has a row.
    EXPECT_EQ(covered.size(), std::variant_size_v<platform::FieldRef>);

    // Joins the rows into the inside of a JSON object, beginning with "count": -2147483648,
    // "speed": 12. The separator is left out before the first entry only.
    std::string fields;
    for (const auto& c : cases)
        fields += (fields.empty() ? "" : ", ") + ('"' + c.field + "\": ") + c.json;
    // Runner stands first although its fields refer to Hud and Other further down, so a reference
    // may name an object that comes later in the file.
    ASSERT_TRUE(buildText(engine, source,
                          R"({
        "materials": {"gold": {"color": [1, 0.8, 0, 1]}, "stone": {"color": [0.5, 0.5, 0.5]}},
        "templates": {"coin": {"name": "Coin"}, "gem": {"name": "Gem"}},
        "objects": [
          {"name": "Runner", "scripts": [{"class": "lfkinds", "fields": {)" +
                              fields + R"(}}]},
          {"name": "Other", "scripts": [{"class": "lfother"}, {"class": "lfkinds"}]},
          {"name": "Hud", "ui": {"canvas": {}}, "children": [
            {"name": "Timer", "ui": {"label": {"text": "00"}}},
            {"name": "Retry", "ui": {"button": {"label": "Retry"}}}]}]})"));
    const lfkinds& bound = script<lfkinds>("/Runner");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        c.expectBound(*this, bound);
        // Parsing yields either a selector or an error text. The text already says that a field
        // cannot name an object, before any level is searched.
        const auto parsed = platform::headless::parseSelector("script:lfkinds." + c.field);
        if (c.selects.empty()) {
            ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
            EXPECT_EQ(std::get<std::string>(parsed),
                      "field lfkinds." + c.field + " does not refer to an object or a script");
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<platform::headless::Selector>(parsed))
            << std::get<std::string>(parsed);
        const auto selection =
            platform::headless::select(engine, std::get<platform::headless::Selector>(parsed));
        ASSERT_TRUE(selection.found) << selection.why;
        // The selector has to reach the same object through the field as the path does directly,
        // for example /Hud/Timer through both target and text.
        EXPECT_EQ(selection.found->object, &object(c.selects));
        // Only peer refers to a script, so only there does the selection carry one. The button and
        // text fields refer to controls and yield just their object.
        EXPECT_EQ(selection.found->script, c.field == "peer" ? bound.peer.get() : nullptr);
    }
}

TEST_F(FieldBindingTest, FieldsTheFileLeavesOutKeepTheirDefaultsAndNullEmptiesAReference) {
    ASSERT_TRUE(buildText(engine, source, R"({"objects": [
        {"name": "A", "scripts": [{"class": "lfkinds", "fields": {"speed": 4, "target": null, "peer": null}}]}]})"));
    auto& k = script<lfkinds>("/A");
    EXPECT_EQ(k.speed, 4.0f);
    // The values from here to weights are the ones lfkinds gives its own members, which the build
    // leaves alone when the file does not mention them.
    EXPECT_EQ(k.count, 7);
    EXPECT_TRUE(k.flag);
    EXPECT_EQ(k.label, "default");
    EXPECT_EQ(k.weights, std::vector<float>{9});
    // A reference set to null and one left out, such as block, both end up empty.
    EXPECT_FALSE(k.target);
    EXPECT_FALSE(k.peer);
    EXPECT_FALSE(k.block);
}

TEST_F(FieldBindingTest, ARequiredListWithOneItemSetIsEnough) {
    ASSERT_TRUE(buildText(engine, source, R"({"templates": {"car": {}}, "objects": [
        {"name": "S", "scripts": [{"class": "lfspawn", "fields": {"cars": [null, "template:car"]}}]}]})"));
    const auto& cars = script<lfspawn>("/S").cars;
    // The null entry is kept as an empty slot and not dropped. Being required only means that some
    // item is set, so a script using such a list must still expect empty entries.
    ASSERT_EQ(cars.size(), 2u);
    EXPECT_FALSE(cars[0]);
    EXPECT_EQ(cars[1]->name(), "car");
}

TEST_F(FieldBindingTest, ScriptReferencesPickTheClassAndItsOrdinal) {
    ASSERT_TRUE(buildText(engine, source, R"({"objects": [
        {"name": "A", "scripts": [
           {"class": "lfkinds", "fields": {"count": 1}}, {"class": "lfother"},
           {"class": "lfkinds", "fields": {"count": 2}}]},
        {"name": "B", "scripts": [{"class": "lfkinds", "fields": {"peer": "@/A#lfkinds#2"}},
                                  {"class": "lfkinds", "fields": {"peer": "@/A#lfkinds"}}]}]})"));
    // The ordinal counts scripts of the named class only: #2 is the third script on A, past the
    // lfother between. Without an ordinal the first one is meant.
    EXPECT_EQ(script<lfkinds>("/B").peer->count, 2);
    EXPECT_EQ(script<lfkinds>("/B", 2).peer->count, 1);
}

TEST_F(FieldBindingTest, AScriptOfAClassTheFieldDoesNotTakeIsRefusedNamingTheClassesItTakes) {
    // The reference itself finds a script, since A does have an lfother; what is refused is its
    // class. In the message the positions count from 0, so scripts/1 is the lfkinds script.
    const std::string error = source.checkText(R"({"objects": [
        {"name": "A", "scripts": [{"class": "lfother"}, {"class": "lfkinds", "fields": {"peer": "@/A#lfother"}}]}]})",
                                               "test.json");
    EXPECT_EQ(
        error,
        "test.json: /objects/0/scripts/1/fields/peer: expected a script of a class this field "
        "takes (lfkinds), got \"@/A#lfother\"");
}

TEST_F(FieldBindingTest, PathsFollowChildrenAndStepThroughTheFirstOfLikeNamedSiblings) {
    const std::string level = R"({"objects": [
        {"name": "A", "children": [{"name": "Twin", "tag": "first"}, {"name": "Twin", "tag": "second",
            "children": [{"name": "Deep"}]}]},
        {"name": "B", "scripts": [{"class": "lfkinds", "fields": {"target": "@/A/Twin", "targets": [%]}}]}]})";
    // Puts the given text where % stands, inside the brackets of the targets list, so an empty
    // string leaves an empty list.
    auto with = [&](const std::string& targets) {
        std::string text = level;
        return text.replace(text.find('%'), 1, targets);
    };
    // Only the second Twin has a child Deep. The path settles on the first Twin and does not turn
    // back to try its sibling, so the lookup fails there and the message names the step that
    // failed.
    EXPECT_EQ(source.checkText(with(R"("@/A/Twin/Deep")"), "test.json"),
              "test.json: /objects/1/scripts/0/fields/targets/0: nothing is at \"@/A/Twin/Deep\": "
              "\"@/A/Twin\" has no child \"Deep\"");
    ASSERT_TRUE(buildText(engine, source, with("")));
    // The same rule decides a path that ends on the shared name: it means the first Twin,
    // recognised by its tag.
    EXPECT_EQ(script<lfkinds>("/B").target->tag(), "first");
}

TEST_F(FieldBindingTest, ScriptFieldsShareTheNamedMaterialWithTheSkyWhileRenderersGetTheirOwnCopy) {
    ASSERT_TRUE(buildText(engine, source, R"({
        "materials": {"sky": {"shader": "Sky/Gradient", "color": [0, 0, 1, 1]}},
        "environment": {"sky": "material:sky"},
        "objects": [
          {"name": "Dome", "mesh": "sphere", "material": "material:sky"},
          {"name": "Other", "mesh": "sphere", "material": "material:sky"},
          {"name": "Changer", "scripts": [{"class": "lfkinds", "fields": {"paint": "material:sky"}}]}]})"));
    auto& k = script<lfkinds>("/Changer");
    ASSERT_TRUE(engine.environment().sky);
    // The script holds the very material the sky uses, so a colour the script sets on paint
    // changes the sky as well.
    EXPECT_EQ(k.paint, engine.environment().sky);
    EXPECT_EQ(k.paint->shader, "Sky/Gradient");
    auto dome = object("/Dome").renderer()->material;
    auto other = object("/Other").renderer()->material;
    ASSERT_TRUE(dome && other);
    EXPECT_NE(dome, k.paint);
    // The two renderers differ from each other too: each has its own copy, not one copy shared by
    // all meshes.
    EXPECT_NE(dome, other);
    // Recolours one renderer's copy. The named material and the other renderer's copy must both
    // stay blue, which shows that the copies share no colour.
    dome->setColor({1, 0, 0, 1});
    EXPECT_EQ(k.paint->color(), (platform::Color{0, 0, 1, 1}));
    EXPECT_EQ(other->color(), (platform::Color{0, 0, 1, 1}));
}

TEST_F(FieldBindingTest, TemplateReferencesPreferInlineTemplatesOverFiles) {
    // Both names exist as files, but only coin is also defined inside the level, so one build
    // shows the preference and the fallback to the file.
    assets.write("templates/coin.json", R"({"name": "FileCoin"})");
    assets.write("templates/gem.json", R"({"name": "FileGem"})");
    ASSERT_TRUE(buildText(engine, source, R"({"templates": {"coin": {"name": "InlineCoin"}},
        "objects": [{"name": "S", "scripts": [{"class": "lfkinds", "fields": {"blocks": ["template:coin", "template:gem"]}}]}]})"));
    auto& k = script<lfkinds>("/S");
    ASSERT_EQ(k.blocks.size(), 2u);
    // The reference gives the same name wherever the template came from, so each is instantiated
    // and the new object's name tells which definition was used.
    EXPECT_EQ(k.blocks[0]->instantiate(engine, {}, {}, nullptr)->name(), "InlineCoin");
    EXPECT_EQ(k.blocks[1]->instantiate(engine, {}, {}, nullptr)->name(), "FileGem");
}

}  // namespace
}  // namespace levelfile_test
