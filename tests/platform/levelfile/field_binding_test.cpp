// Script fields from level files: every kind binds through the script's own declaration, and
// every reference form names what it should.
#include <gtest/gtest.h>

#include "level_test_support.h"
#include "platform/core/template.h"
#include "platform/core/ui_element.h"

namespace levelfile_test {
namespace {

using platform::Object;

class FieldBindingTest : public BuiltLevelTest {
protected:
    template <class T>
    T& script(std::string_view path, int ordinal = 1) {
        Object& o = object(path);
        int seen = 0;
        for (const auto& s : o.scripts())
            if (auto* t = dynamic_cast<T*>(s.get()); t && ++seen == ordinal) return *t;
        ADD_FAILURE() << "no script on " << path;
        static T none;
        return none;
    }
};

TEST_F(FieldBindingTest, EveryKindBindsFromTheFile) {
    ASSERT_TRUE(buildText(engine, source, R"({
        "materials": {"gold": {"color": [1, 0.8, 0, 1]}, "stone": {"color": [0.5, 0.5, 0.5]}},
        "templates": {"coin": {"name": "Coin"}, "gem": {"name": "Gem"}},
        "objects": [
          {"name": "Runner", "scripts": [
            {"class": "lfkinds", "fields": {
              "count": -2147483648, "speed": 12, "flag": false, "label": "héllo",
              "target": "@/Hud/Timer", "button": "@/Hud/Retry", "text": "@/Hud/Timer",
              "block": "template:coin", "paint": "material:gold", "peer": "@/Other#lfkinds",
              "targets": ["@/Hud", null, "@/Runner"], "blocks": ["template:gem", "template:coin"],
              "paints": ["material:stone", null], "weights": [0.5, 2, -3]}}]},
          {"name": "Other", "scripts": [{"class": "lfkinds"}]},
          {"name": "Hud", "ui": {"canvas": {}}, "children": [
            {"name": "Timer", "ui": {"label": {"text": "00"}}},
            {"name": "Retry", "ui": {"button": {"label": "Retry"}}}]}]})"));
    auto& k = script<lfkinds>("/Runner");
    EXPECT_EQ(k.count, -2147483647 - 1);
    EXPECT_EQ(k.speed, 12.0f);
    EXPECT_FALSE(k.flag);
    EXPECT_EQ(k.label, "héllo");
    EXPECT_EQ(k.target.get(), &object("/Hud/Timer"));
    ASSERT_TRUE(k.button);
    EXPECT_EQ(k.button.object().get(), &object("/Hud/Retry"));
    EXPECT_EQ(k.text.text(), "00");
    ASSERT_TRUE(k.block);
    EXPECT_EQ(k.block->name(), "coin");
    ASSERT_TRUE(k.paint);
    EXPECT_EQ(k.paint->name, "gold");
    EXPECT_EQ(k.paint->color(), (platform::Color{1, 0.8f, 0, 1}));
    EXPECT_EQ(k.peer.get(), &script<lfkinds>("/Other"));
    ASSERT_EQ(k.targets.size(), 3u);
    EXPECT_EQ(k.targets[0].get(), &object("/Hud"));
    EXPECT_FALSE(k.targets[1]);
    EXPECT_EQ(k.targets[2].get(), &object("/Runner"));
    ASSERT_EQ(k.blocks.size(), 2u);
    EXPECT_EQ(k.blocks[0]->name(), "gem");
    EXPECT_EQ(k.blocks[1], k.block);
    ASSERT_EQ(k.paints.size(), 2u);
    EXPECT_EQ(k.paints[0]->color(), (platform::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(k.paints[1]);
    EXPECT_EQ(k.weights, (std::vector<float>{0.5f, 2, -3}));
}

TEST_F(FieldBindingTest, FieldsTheFileLeavesOutKeepTheirDefaultsAndNullEmptiesAReference) {
    ASSERT_TRUE(buildText(engine, source, R"({"objects": [
        {"name": "A", "scripts": [{"class": "lfkinds", "fields": {"speed": 4, "target": null, "peer": null}}]}]})"));
    auto& k = script<lfkinds>("/A");
    EXPECT_EQ(k.speed, 4.0f);
    EXPECT_EQ(k.count, 7);
    EXPECT_TRUE(k.flag);
    EXPECT_EQ(k.label, "default");
    EXPECT_EQ(k.weights, std::vector<float>{9});
    EXPECT_FALSE(k.target);
    EXPECT_FALSE(k.peer);
    EXPECT_FALSE(k.block);
}

TEST_F(FieldBindingTest, ARequiredListWithOneItemSetIsEnough) {
    ASSERT_TRUE(buildText(engine, source, R"({"templates": {"car": {}}, "objects": [
        {"name": "S", "scripts": [{"class": "lfspawn", "fields": {"cars": [null, "template:car"]}}]}]})"));
    const auto& cars = script<lfspawn>("/S").cars;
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
    EXPECT_EQ(script<lfkinds>("/B").peer->count, 2);
    EXPECT_EQ(script<lfkinds>("/B", 2).peer->count, 1);
}

TEST_F(FieldBindingTest, AScriptOfAClassTheFieldDoesNotTakeIsRefusedNamingTheClassesItTakes) {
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
    auto with = [&](const std::string& targets) {
        std::string text = level;
        return text.replace(text.find('%'), 1, targets);
    };
    EXPECT_EQ(source.checkText(with(R"("@/A/Twin/Deep")"), "test.json"),
              "test.json: /objects/1/scripts/0/fields/targets/0: nothing is at \"@/A/Twin/Deep\": "
              "\"@/A/Twin\" has no child \"Deep\"");
    ASSERT_TRUE(buildText(engine, source, with("")));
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
    EXPECT_EQ(k.paint, engine.environment().sky);
    EXPECT_EQ(k.paint->shader, "Sky/Gradient");
    auto dome = object("/Dome").renderer()->material;
    auto other = object("/Other").renderer()->material;
    ASSERT_TRUE(dome && other);
    EXPECT_NE(dome, k.paint);
    EXPECT_NE(dome, other);
    dome->setColor({1, 0, 0, 1});
    EXPECT_EQ(k.paint->color(), (platform::Color{0, 0, 1, 1}));
    EXPECT_EQ(other->color(), (platform::Color{0, 0, 1, 1}));
}

TEST_F(FieldBindingTest, TemplateReferencesPreferInlineTemplatesOverFiles) {
    assets.write("templates/coin.json", R"({"name": "FileCoin"})");
    assets.write("templates/gem.json", R"({"name": "FileGem"})");
    ASSERT_TRUE(buildText(engine, source, R"({"templates": {"coin": {"name": "InlineCoin"}},
        "objects": [{"name": "S", "scripts": [{"class": "lfkinds", "fields": {"blocks": ["template:coin", "template:gem"]}}]}]})"));
    auto& k = script<lfkinds>("/S");
    ASSERT_EQ(k.blocks.size(), 2u);
    EXPECT_EQ(k.blocks[0]->instantiate(engine, {}, {}, nullptr)->name(), "InlineCoin");
    EXPECT_EQ(k.blocks[1]->instantiate(engine, {}, {}, nullptr)->name(), "FileGem");
}

}  // namespace
}  // namespace levelfile_test
