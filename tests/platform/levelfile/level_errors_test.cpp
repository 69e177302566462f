// Malformed levels: each is refused with the file, the JSON path and what was expected.
#include <gtest/gtest.h>

#include <string>

#include "level_test_support.h"
#include "platform/levelfile/json_text.h"

namespace levelfile_test {
namespace {

// One row of the table below: a level text and the error it has to cause. The text goes through
// the same preparation as a real level, so a row can fail at any stage, from parsing the JSON to
// resolving references between objects.
struct BadLevel {
    // Serves as the printed description of the row and, with its punctuation replaced, as the last
    // part of the test's name. Two rows must therefore differ in more than punctuation, because
    // gtest refuses duplicate test names.
    const char* what;
    // A std::string and not a character pointer, because the helpers below build texts at run time
    // and because a text may hold a NUL byte. The row with garbage after the level passes its
    // length, 22: 14 bytes of sound level, the NUL and 7 bytes of garbage. Without the length the
    // string would end at the NUL and be a valid level.
    std::string text;
    // Compared as a substring, so a row may leave off the tail of a long message, as the one for
    // the key "postion" does with whatever follows the key's name. Other errors beside it in the
    // output do not fail the row.
    std::string message;  // must appear in the errors
};

// gtest finds this through the namespace of BadLevel and uses it wherever it prints a parameter.
// Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const BadLevel& bad, std::ostream* os) {
    *os << bad.what;
}

// A level with one object named Runner, plus `extra` keys on it.
std::string runnerWith(const std::string& extra) {
    // The comma is added just when there is something to follow it, since a trailing comma is not
    // valid JSON. Passing "tag": "" gives {"objects": [{"name": "Runner", "tag": ""}]}. Runner is
    // the first object, which is why the paths expected from these rows start with /objects/0.
    return R"({"objects": [{"name": "Runner")" + (extra.empty() ? "" : ", " + extra) + "}]}";
}

// A level whose Runner carries one lfkinds script with these fields, beside a HUD.
std::string kindsWith(const std::string& fields) {
    // The fields land at /objects/0/scripts/0/fields, the path the rows expect. The HUD is there
    // to be referred to wrongly: Timer is a label where a button is wanted, Runner has no ui at
    // all, and Hud carries no script. That way a row can tell a reference to nothing from a
    // reference to something of the wrong kind.
    return R"({"objects": [
        {"name": "Runner", "scripts": [{"class": "lfkinds", "fields": {)" +
           fields + R"(}}]},
        {"name": "Hud", "ui": {"canvas": {}}, "children": [
            {"name": "Timer", "ui": {"label": {"text": "00"}}},
            {"name": "Retry", "ui": {"button": {"label": "Retry"}}}]}]})";
}

std::string nested(int depth) {
    // The brackets balance, so the text is valid JSON and can be refused for its depth but not for
    // its syntax. nested(1) is {"objects": []}; nested(70) puts 70 arrays inside the outer object,
    // 71 levels in all, which is past the limit of 64.
    return R"({"objects": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// `count` objects, the last one a child, so children count towards the limit too.
std::string manyObjects(std::size_t count) {
    // Needs a count of at least 2, because Last and its child are always written.
    std::string text = R"({"objects": [)";
    // Writes count - 2 objects; Last and Child make up the rest. For a count of 5, i runs over 1,
    // 2 and 3, giving three plain objects and then the two. With one more than the limit, the
    // top-level objects alone number exactly 100000, which is allowed, so the row passes just if
    // the child is counted as well.
    for (std::size_t i = 1; i + 1 < count; ++i) text += R"({"name": "O"},)";
    return text + R"({"name": "Last", "children": [{"name": "Child"}]}]})";
}

// Rows about numeric limits sit just past them. -2147483649 is one below the smallest int32. 1e39
// is above the largest float, about 3.4e38, but still fits a double, so it parses and is refused
// at its own field's path. 1e400 does not fit a double either: the parser itself gives up, and the
// error can name just the whole text, "/". The same holds for other texts that are not valid JSON,
// where no path inside the level exists yet.
const BadLevel kBadLevels[] = {
    {"not JSON", R"({"objects": [})",
     "test.json: /: not valid JSON: parse error at line 1, column 14"},
    {"not an object", "[]", "test.json: /: expected an object, got an empty array"},
    {"no objects", "{}", "test.json: /: the key \"objects\" is missing"},
    {"unknown top key", R"({"objects": [], "objets": 1})",
     "test.json: /objets: unknown key \"objets\" (expected one of: name, templates, materials, "
     "environment, objects)"},
    {"objects not an array", R"({"objects": {}})",
     "test.json: /objects: expected an array, got an empty object"},
    {"object without name", R"({"objects": [{}]})",
     "test.json: /objects/0: the key \"name\" is missing"},
    {"name with slash", runnerWith(R"("children": [{"name": "a/b"}])"),
     "test.json: /objects/0/children/0/name: expected a name without '/' or '#', got \"a/b\""},
    {"unknown object key", runnerWith(R"("postion": [0, 0, 0])"),
     "test.json: /objects/0/postion: unknown key \"postion\""},
    {"short position", runnerWith(R"("position": [1, 2])"),
     "test.json: /objects/0/position: expected [x, y, z], got an array of 2"},
    {"text in position", runnerWith(R"("position": [1, "2", 3])"),
     "test.json: /objects/0/position/1: expected a number, got \"2\""},
    {"rotation not an array", runnerWith(R"("rotation": "up")"),
     "test.json: /objects/0/rotation: expected [x, y, z], got \"up\""},
    {"active not a bool", runnerWith(R"("active": 1)"),
     "test.json: /objects/0/active: expected true or false, got 1"},
    {"empty tag", runnerWith(R"("tag": "")"),
     "test.json: /objects/0/tag: expected a tag, got \"\""},
    {"surviving child", runnerWith(R"("children": [{"name": "Music", "surviveLoads": true}])"),
     "test.json: /objects/0/children/0/surviveLoads: only a top-level object can survive level "
     "loads"},
    {"children not an array", runnerWith(R"("children": {"name": "x"})"),
     "test.json: /objects/0/children: expected an array, got an object"},
    {"collider box and sphere", runnerWith(R"("collider": {"box": [1, 1, 1], "sphere": 1})"),
     "test.json: /objects/0/collider: a collider is a \"box\" or a \"sphere\", not both"},
    {"collider without shape", runnerWith(R"("collider": {"center": [0, 1, 0]})"),
     "test.json: /objects/0/collider: expected {\"box\": [x, y, z]} or {\"sphere\": radius}"},
    {"negative radius", runnerWith(R"("collider": {"sphere": -1})"),
     "test.json: /objects/0/collider/sphere: expected a number of at least 0, got -1"},
    {"mesh name leaving the folder", runnerWith(R"("mesh": "../models/x")"),
     "test.json: /objects/0/mesh: expected a mesh name"},
    {"material without mesh", runnerWith(R"("material": {"color": [1, 0, 0]})"),
     "test.json: /objects/0/material: a material is drawn on a mesh"},
    {"material by bare name", runnerWith(R"("mesh": "box", "material": "red")"),
     "test.json: /objects/0/material: expected \"material:NAME\" or a material's settings"},
    {"unknown named material", runnerWith(R"("mesh": "box", "material": "material:red")"),
     "test.json: /objects/0/material: no material \"red\" among the level's \"materials\""},
    {"colour of two numbers", runnerWith(R"("mesh": "box", "material": {"color": [1, 0]})"),
     "test.json: /objects/0/material/color: expected [r, g, b] or [r, g, b, a], got an array of 2"},
    {"texture leaving the folder",
     runnerWith(R"("mesh": "box", "material": {"texture": "/etc/x"})"),
     "test.json: /objects/0/material/texture: expected a name of letters, digits, '-' and '_', got "
     "\"/etc/x\""},
    {"zero field of view", runnerWith(R"("camera": {"fov": 0})"),
     "test.json: /objects/0/camera/fov: expected a number above 0 and at most 180, got 0"},
    {"far before near", runnerWith(R"("camera": {"near": 5, "far": 1})"),
     "test.json: /objects/0/camera/far: expected a far plane beyond the near plane"},
    {"spot light", runnerWith(R"("light": {"kind": "spot"})"),
     "test.json: /objects/0/light/kind: expected \"directional\" or \"point\", got \"spot\""},
    {"loud audio", runnerWith(R"("audio": {"clip": "coin", "volume": 2})"),
     "test.json: /objects/0/audio/volume: expected a number from 0 to 1, got 2"},
    {"clip path", runnerWith(R"("audio": {"clip": "../../etc/passwd"})"),
     "test.json: /objects/0/audio/clip: expected a name of letters, digits, '-' and '_'"},
    {"ui with two controls", runnerWith(R"("ui": {"label": {}, "button": {}})"),
     "test.json: /objects/0/ui: a ui holds one control, but this one has both \"label\" and "
     "\"button\""},
    {"swipe way", runnerWith(R"("ui": {"button": {"swipe": "up"}})"),
     "test.json: /objects/0/ui/button/swipe: expected \"left\" or \"right\""},
    {"ui without control", runnerWith(R"("ui": {"rect": {}})"),
     "test.json: /objects/0/ui: expected one of the controls canvas, label, button, slider, "
     "joystick, image, panel"},
    {"label alignment", runnerWith(R"("ui": {"label": {"align": "middle"}})"),
     "test.json: /objects/0/ui/label/align: expected \"left\", \"center\" or \"right\", got "
     "\"middle\""},
    {"slider value out of range",
     runnerWith(R"("ui": {"slider": {"min": -1, "max": 1, "value": 3}})"),
     "test.json: /objects/0/ui/slider/value: expected a value between min and max"},
    {"negative corner", runnerWith(R"("ui": {"panel": {"cornerRadius": -2}})"),
     "test.json: /objects/0/ui/panel/cornerRadius: expected a number of at least 0, got -2"},
    {"short anchor", runnerWith(R"("ui": {"panel": {}, "rect": {"anchorMin": [0]}})"),
     "test.json: /objects/0/ui/rect/anchorMin: expected [x, y], got an array of 1"},
    {"scripts not an array", runnerWith(R"("scripts": {"class": "lfkinds"})"),
     "test.json: /objects/0/scripts: expected an array, got an object"},
    {"script without class", runnerWith(R"("scripts": [{"fields": {}}])"),
     "test.json: /objects/0/scripts/0: the key \"class\" is missing"},
    {"unknown class", runnerWith(R"("scripts": [{"class": "lfnothing"}])"),
     "test.json: /objects/0/scripts/0/class: no script class is registered as \"lfnothing\""},
    {"fields not an object", runnerWith(R"("scripts": [{"class": "lfkinds", "fields": [1]}])"),
     "test.json: /objects/0/scripts/0/fields: expected an object of field names and values, got an "
     "array"},
    {"undeclared field", kindsWith(R"("sped": 1)"),
     "test.json: /objects/0/scripts/0/fields/sped: the script \"lfkinds\" has no field \"sped\" "
     "(its fields: count, speed, flag, label, target, button, text, block, paint, peer, targets, "
     "blocks, paints, weights)"},
    {"text for a number", kindsWith(R"("speed": "fast")"),
     "test.json: /objects/0/scripts/0/fields/speed: expected a number, got \"fast\""},
    {"number beyond a float", kindsWith(R"("speed": 1e39)"),
     "test.json: /objects/0/scripts/0/fields/speed: expected a number within the range of a float, "
     "got 1e+39"},
    {"fraction for an integer", kindsWith(R"("count": 2.5)"),
     "test.json: /objects/0/scripts/0/fields/count: expected an integer from -2147483648 to "
     "2147483647, got 2.5"},
    {"integer beyond int32", kindsWith(R"("count": 3000000000)"),
     "test.json: /objects/0/scripts/0/fields/count: expected an integer from -2147483648 to "
     "2147483647, got 3000000000"},
    {"integer below int32", kindsWith(R"("count": -2147483649)"),
     "test.json: /objects/0/scripts/0/fields/count: expected an integer from -2147483648 to "
     "2147483647"},
    {"number for a bool", kindsWith(R"("flag": 0)"),
     "test.json: /objects/0/scripts/0/fields/flag: expected true or false, got 0"},
    {"number for a string", kindsWith(R"("label": 5)"),
     "test.json: /objects/0/scripts/0/fields/label: expected a string, got 5"},
    {"bare name for an object", kindsWith(R"("target": "Runner")"),
     "test.json: /objects/0/scripts/0/fields/target: expected an object reference like "
     "\"@/Runner\" "
     "or null, got \"Runner\""},
    {"object that is not there", kindsWith(R"("target": "@/Nobody")"),
     "test.json: /objects/0/scripts/0/fields/target: nothing is at \"@/Nobody\": the level's top "
     "objects include no \"Nobody\""},
    {"child that is not there", kindsWith(R"("target": "@/Hud/Timr")"),
     "test.json: /objects/0/scripts/0/fields/target: nothing is at \"@/Hud/Timr\": \"@/Hud\" has "
     "no child \"Timr\""},
    {"relative path in a level", kindsWith(R"("target": "@./Hud")"),
     "test.json: /objects/0/scripts/0/fields/target: \"@.\" paths work only inside a template"},
    {"script for an object", kindsWith(R"("target": "@/Runner#lfkinds")"),
     "test.json: /objects/0/scripts/0/fields/target: expected an object reference like "
     "\"@/Runner\", got "
     "\"@/Runner#lfkinds\" (a script; drop the \"#lfkinds\")"},
    {"empty path", kindsWith(R"("target": "@/")"),
     "test.json: /objects/0/scripts/0/fields/target: expected an object path of names joined by "
     "'/'"},
    {"label for a button", kindsWith(R"("button": "@/Hud/Timer")"),
     "test.json: /objects/0/scripts/0/fields/button: expected an object with a ui button, but "
     "\"@/Hud/Timer\" has another control"},
    {"no ui for a label", kindsWith(R"("text": "@/Runner")"),
     "test.json: /objects/0/scripts/0/fields/text: expected an object with a ui label, but "
     "\"@/Runner\" has no ui"},
    {"object for a script", kindsWith(R"("peer": "@/Runner")"),
     "test.json: /objects/0/scripts/0/fields/peer: expected a script, like \"@/Player#Mover\", got "
     "\"@/Runner\" (an object)"},
    {"script not on the object", kindsWith(R"("peer": "@/Hud#lfkinds")"),
     "test.json: /objects/0/scripts/0/fields/peer: \"@/Hud\" has 0 scripts of class \"lfkinds\""},
    {"second script that is not there", kindsWith(R"("peer": "@/Runner#lfkinds#2")"),
     "test.json: /objects/0/scripts/0/fields/peer: \"@/Runner\" has 1 script of class \"lfkinds\", "
     "not 2"},
    {"zeroth script", kindsWith(R"("peer": "@/Runner#lfkinds#0")"),
     "test.json: /objects/0/scripts/0/fields/peer: expected a script after '#'"},
    {"template that is not there", kindsWith(R"("block": "template:nothing")"),
     "test.json: /objects/0/scripts/0/fields/block: no template \"nothing\": the level has none of "
     "that name under \"templates\", and there is no file assets/templates/nothing.json"},
    {"template name leaving the folder", kindsWith(R"("block": "template:../x")"),
     "test.json: /objects/0/scripts/0/fields/block: expected \"template:NAME\" with a name of "
     "letters, digits, '-' and '_', got \"template:../x\""},
    {"object for a template", kindsWith(R"("block": "@/Runner")"),
     "test.json: /objects/0/scripts/0/fields/block: expected \"template:NAME\" or null, got "
     "\"@/Runner\""},
    {"material that is not there", kindsWith(R"("paint": "material:gold")"),
     "test.json: /objects/0/scripts/0/fields/paint: no material \"gold\" among the level's "
     "\"materials\""},
    {"one bad element", kindsWith(R"("targets": ["@/Runner", "@/Gone"])"),
     "test.json: /objects/0/scripts/0/fields/targets/1: nothing is at \"@/Gone\""},
    {"object for a list", kindsWith(R"("targets": "@/Runner")"),
     "test.json: /objects/0/scripts/0/fields/targets: expected an array, got \"@/Runner\""},
    {"text in a list of numbers", kindsWith(R"("weights": [1, "x"])"),
     "test.json: /objects/0/scripts/0/fields/weights/1: expected a number, got \"x\""},
    {"required list left out", runnerWith(R"("scripts": [{"class": "lfspawn"}])"),
     "test.json: /objects/0/scripts/0/fields: the field \"cars\" is missing; it needs at least one "
     "item"},
    {"required list empty",
     runnerWith(R"("scripts": [{"class": "lfspawn", "fields": {"cars": []}}])"),
     "test.json: /objects/0/scripts/0/fields/cars: expected at least one item that is set, got an "
     "empty array"},
    {"required list of nulls",
     runnerWith(R"("scripts": [{"class": "lfspawn", "fields": {"cars": [null, null]}}])"),
     "test.json: /objects/0/scripts/0/fields/cars: expected at least one item that is set, got an "
     "array"},
    {"slider bound to an undeclared operation",
     R"({"objects": [{"name": "Runner", "scripts": [{"class": "lfsteer"}]},
                     {"name": "Steer", "ui": {"slider": {"onValueChanged": "@/Runner#lfsteer.Slider_Changed3"}}}]})",
     "test.json: /objects/1/ui/slider/onValueChanged: the script \"lfsteer\" declares no operation "
     "\"Slider_Changed3\" (it declares: Slider_Changed2)"},
    {"slider bound to an object",
     R"({"objects": [{"name": "Runner"}, {"name": "Steer", "ui": {"slider": {"onValueChanged": "@/Runner"}}}]})",
     "test.json: /objects/1/ui/slider/onValueChanged: expected a script operation like "
     "\"@/Player#Mover.OnValueChanged\", got \"@/Runner\""},
    {"sky that is not there", R"({"environment": {"sky": "material:night"}, "objects": []})",
     "test.json: /environment/sky: no material \"night\" among the level's \"materials\""},
    {"fog ending before it starts",
     R"({"environment": {"fog": {"start": 50, "end": 10}}, "objects": []})",
     "test.json: /environment/fog/end: expected the fog to end no nearer than it starts"},
    {"template name", R"({"templates": {"a b": {"name": "x"}}, "objects": []})",
     "test.json: /templates/a b: expected a template name of letters, digits, '-' and '_', got \"a "
     "b\""},
    {"bad key in an inline template", R"({"templates": {"coin": {"colider": {}}}, "objects": []})",
     "test.json: /templates/coin/colider: unknown key \"colider\""},
    {"absolute path in a template's own reference is checked against the level",
     R"({"templates": {"coin": {"scripts": [{"class": "lfkinds", "fields": {"target": "@/Gone"}}]}},
         "objects": [{"name": "Spawner", "scripts": [{"class": "lfkinds", "fields": {"block": "template:coin"}}]}]})",
     "test.json: /templates/coin/scripts/0/fields/target: nothing is at \"@/Gone\""},
    {"relative path that is not in the template",
     R"({"templates": {"coin": {"children": [{"name": "Body"}], "scripts": [{"class": "lfkinds", "fields": {"target": "@./Bdy"}}]}},
         "objects": [{"name": "Spawner", "scripts": [{"class": "lfkinds", "fields": {"block": "template:coin"}}]}]})",
     "test.json: /templates/coin/scripts/0/fields/target: nothing is at \"@./Bdy\": the template's "
     "root has no child \"Bdy\""},
    {"unused inline template",
     R"({"templates": {"coin": {"scripts": [{"class": "lfnothing"}]}}, "objects": []})",
     "test.json: /templates/coin/scripts/0/class: no script class is registered as \"lfnothing\""},
    {"key given twice", runnerWith(R"("tag": "a", "tag": "b")"),
     "test.json: /objects/0/tag: the key \"tag\" appears twice in one object"},
    {"too many objects", manyObjects(platform::levelfile::kMaxLevelObjects + 1),
     "test.json: /objects: the level has 100001 objects, more than the 100000 a level may have"},
    {"nesting too deep", nested(70),
     "test.json: "
     "/objects/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/"
     "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0: nested deeper than 64 levels"},
    {"bytes that are not UTF-8", "{\"objects\": [{\"name\": \"\xff\xfe\"}]}",
     "test.json: /: not valid JSON: parse error at line 1, column 24: syntax error while parsing "
     "value - invalid string: ill-formed UTF-8 byte"},
    {"number beyond a double", runnerWith(R"("position": [1e400, 0, 0])"),
     "test.json: /: not valid JSON: number overflow parsing '1e400'"},
    // The parser took a NUL for the end of the text and the garbage after it for nothing.
    {"a NUL byte and garbage after the level", std::string("{\"objects\":[]}\0garbage", 22),
     "test.json: /: not valid JSON: a NUL byte at byte 14"},
};

// Adds nothing to the gtest base; it ties the table's row type to the test below. Each row runs as
// a test of its own, so one wrong message does not hide the results of the rows after it.
class LevelErrorsTest : public ::testing::TestWithParam<BadLevel> {};

TEST_P(LevelErrorsTest, IsRefusedWithFilePathAndExpectation) {
    // Declared before the source that is given its folder, so it is destroyed after it. Every row
    // gets a new one, and no row can depend on files left by another.
    TempAssets assets;
    platform::levelfile::FileLevelSource source(assets.dir());
    std::string error;
    // The text is handed over directly and no file called test.json is read; the name is what the
    // messages begin with. On failure the reasons arrive in error and the returned plan is empty,
    // and both are checked, since a message beside a usable plan would mean the level was accepted
    // after all.
    const auto plan = source.prepareText(GetParam().text, "test.json", error);
    EXPECT_FALSE(plan);
    // Searches instead of comparing whole strings, as the rows may hold just the start of a
    // message. The complete text is printed on failure, because a failed search says nothing about
    // what was there.
    EXPECT_NE(error.find(GetParam().message), std::string::npos)
        << "expected: " << GetParam().message << "\nactual:   " << error;
}

// Expands the table into tests. The third argument names each one after its row in place of a bare
// index, so the row "not JSON" runs as
// Malformed/LevelErrorsTest.IsRefusedWithFilePathAndExpectation/not_JSON and can be picked out
// with a test filter.
INSTANTIATE_TEST_SUITE_P(Malformed, LevelErrorsTest, ::testing::ValuesIn(kBadLevels),
                         [](const auto& info) {
                             std::string name;
                             // gtest accepts just letters, digits and underscores in such names,
                             // so each other character becomes an underscore: "template's" turns
                             // into "template_s". The cast in the body matters because
                             // std::isalnum is undefined for negative values, which a plain char
                             // can have.
                             for (char c : std::string(info.param.what))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(LevelErrors, SeveralErrorsAreReportedOnePerLineInFileOrder) {
    TempAssets assets;
    platform::levelfile::FileLevelSource source(assets.dir());
    // Holds two errors of form, in A and B, and in C a script class that is not registered.
    // checkText returns the errors as its result, where prepareText fills a string passed to it.
    const std::string error = source.checkText(
        R"({"objects": [{"name": "A", "active": 1}, {"name": "B", "scale": 2},
                        {"name": "C", "scripts": [{"class": "lfnothing"}]}]})",
        "test.json");
    // Compares the whole string: this proves that the unregistered class in C is left out, that
    // the lines follow the order of the objects, and that no newline comes after the last one.
    EXPECT_EQ(error,
              "test.json: /objects/0/active: expected true or false, got 1\n"
              "test.json: /objects/1/scale: expected [x, y, z], got 2");
    // Form errors stop the check before script classes are looked at; a sound form gets them all.
    const std::string deeper = source.checkText(
        R"({"objects": [{"name": "A", "scripts": [{"class": "lfnothing"}, {"class": "lfkinds", "fields": {"count": "x"}}]}]})",
        "test.json");
    // Both scripts of the same object are reported. An unknown class in the first must not end the
    // check, or the author of a level would find the bad count in the second just after repairing
    // the first.
    EXPECT_EQ(
        deeper,
        "test.json: /objects/0/scripts/0/class: no script class is registered as \"lfnothing\"\n"
        "test.json: /objects/0/scripts/1/fields/count: expected an integer from -2147483648 to "
        "2147483647, got \"x\"");
}

TEST(LevelErrors, ManyErrorsAreCountedBeyondTheFirstTwenty) {
    TempAssets assets;
    platform::levelfile::FileLevelSource source(assets.dir());
    std::string text = R"({"objects": [)";
    // Thirty objects with one error each, at the indices 0 to 29. The comma goes before every
    // object but the first, which keeps the list valid JSON.
    for (int i = 0; i < 30; ++i)
        text += std::string(i ? "," : "") + R"({"name": "A", "active": 1})";
    const std::string error = source.checkText(text + "]}", "test.json");
    // Index 19 is the twentieth error and the last one shown; index 20 is the first left out, and
    // 30 - 20 leaves the 10 that the closing line counts. Including "/active" in the search makes
    // the index match as a whole number and not as the beginning of a longer one.
    EXPECT_NE(error.find("/objects/19/active"), std::string::npos);
    EXPECT_EQ(error.find("/objects/20/active"), std::string::npos);
    EXPECT_NE(error.find("(10 more errors not shown)"), std::string::npos) << error;
}

TEST(LevelErrors, TextOverTheSizeCapIsRefusedUnread) {
    TempAssets assets;
    platform::levelfile::FileLevelSource source(assets.dir());
    // 17u << 20 is 17 MiB, or 17825792 bytes of x, against a cap of 16777216. Apart from its size
    // the text is a sound level: the objects are an empty array and "name" is a known top-level
    // key. The size is thus the one thing it can be refused for.
    const std::string huge = R"({"objects": [], "name": ")" + std::string(17u << 20, 'x') + "\"}";
    // An exact match, so the size error stands alone with no complaint from a later stage beside
    // it. The path is "/" because the refusal concerns the text as a whole.
    EXPECT_EQ(source.checkText(huge, "big.json"), "big.json: /: the file is larger than 16 MiB");
}

}  // namespace
}  // namespace levelfile_test
