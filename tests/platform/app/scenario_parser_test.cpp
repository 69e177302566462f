/*
 * Feeds scenario texts to parseScenario and selector texts to parseSelector, and checks what comes
 * back. Each refused text is a table row that one parameterized test runs, comparing the whole
 * error message, so the wording is part of what is tested. Accepted texts are read back field by
 * field: top-level keys, defaults, selector forms and the extra keys of steps. Each test parses
 * its own input and shares only constants with the others, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/app/headless/scenario.h"

namespace {

using platform::PrefValue;
using platform::headless::parseScenario;
using platform::headless::Selector;
using platform::headless::Step;

// One row of the error table: a scenario that must be refused and the complaint it must give. The
// parser returns a single message, so a new row should make plain which fault is meant to be
// reported.
struct BadScenario {
    // The JSON itself, not a path to it. Keys that have nothing to do with the fault are mostly
    // left out.
    std::string text;
    // Holds the place and the complaint without the leading file name, which the test adds. The
    // place is written like a JSON Pointer: "/" for the whole file, array items by their index
    // from 0, and a slash inside a key as "~1", so the key "text:A/B" shows up as "text:A~1B". It
    // is a std::string, not a char pointer, because one row builds its message with kStepList.
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadScenario. Without it a failing row would be shown as a dump of the struct's bytes instead of
// the scenario text.
void PrintTo(const BadScenario& b, std::ostream* os) {
    *os << b.text;
}

// The step names exactly as the parser lists them when a step has none of them. The comparison is
// exact, so a new step kind, or another order, in the parser's message has to be matched here. It
// stands above the table because objects in one source file are initialized in the order they are
// defined.
const std::string kStepList =
    "frames, seconds, gameSeconds, click, back, slider, drag, pointer, contact, set, timeScale, "
    "ads, ad, expect, input";

// Empty, since the rows need no setup; it only ties the parameter type to the suite.
class ScenarioParserErrors : public ::testing::TestWithParam<BadScenario> {};

// Runs once for each row, so one wrong message does not hide the others.
TEST_P(ScenarioParserErrors, NameTheFileThePlaceAndWhatIsWrong) {
    // The second argument is the name that errors start with; the content comes from the row.
    const auto parsed = parseScenario(GetParam().text, "s.json");
    // EXPECT rather than ASSERT lets the message be compared as well when a text is wrongly
    // accepted.
    EXPECT_FALSE(parsed.scenario.has_value());
    // Equality, not a search, so punctuation and number format count too. For {"level": -1} the
    // full error has to be "s.json: /level: expected a whole number from 0 to 99, got -1".
    EXPECT_EQ(parsed.error, "s.json: " + GetParam().message);
}

// Many rows sit right at a limit: 1000001 frames is one too many, and a drag of 0 frames is
// refused though a plain frames step may have 0. With dt "17*2" there are two frames, 0 and 1, so
// an event at frame 2 is the first out of range. Two spaces in "17  16" leave an empty item
// between them, hence the "" in that message. A bad dt is reported even where "recorded" is
// missing too, so the order of the parser's checks matters here. Tests are numbered by row, so
// inserting one renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, ScenarioParserErrors,
    ::testing::Values(
        BadScenario{"[]", "/: expected a scenario (an object), got an array"},
        BadScenario{R"({"lvl": 1})",
                    "/lvl: unknown key; expected level, levelFile, levelIndex, seed, dt, prefs, "
                    "ads, device, recorded, start, steps or cases"},
        BadScenario{R"({"device": {"language": "Klingon"}})",
                    "/device/language: unknown language; expected a name such as English or "
                    "German"},
        BadScenario{R"({"device": {"lang": "German"}})",
                    "/device/lang: unknown key; expected language or screen"},
        BadScenario{R"({"level": -1})", "/level: expected a whole number from 0 to 99, got -1"},
        BadScenario{R"({"level": 1.5})", "/level: expected a whole number from 0 to 99, got 1.5"},
        BadScenario{R"({"level": 0, "levelFile": "a.json"})",
                    "/level: give either \"level\" or \"levelFile\", not both"},
        BadScenario{R"({"levelIndex": 2})",
                    "/levelIndex: \"levelIndex\" places a \"levelFile\"; there is none"},
        BadScenario{R"({"levelFile": "/tmp/x.json"})",
                    "/levelFile: the level file must be given relative to the scenario"},
        BadScenario{R"({"levelFile": "x.txt"})", "/levelFile: expected a .json level file"},
        BadScenario{R"({"dt": 0})", "/dt: expected a number of seconds above 0, got 0"},
        BadScenario{R"({"seed": "x"})",
                    "/seed: expected a whole number from 0 to 9223372036854775807, got \"x\""},
        BadScenario{R"({"prefs": {"a": "x"}})", "/prefs/a: expected a number, got \"x\""},
        BadScenario{
            R"({"prefs": {"a": 3000000000}})",
            "/prefs/a: expected a whole number from -2147483648 to 2147483647, got 3000000000"},
        BadScenario{R"({"prefs": {"a": 1e300}})",
                    "/prefs/a: expected a number within float range, got 1e+300"},
        BadScenario{R"({"prefs": {}})", "/prefs: expected at least one key to write"},
        BadScenario{R"({"ads": {"ready": 1}})", "/ads/ready: expected true or false, got 1"},
        BadScenario{R"({"ads": {"open": true}})",
                    "/ads/open: unknown key; \"ads\" takes only \"ready\""},
        BadScenario{R"({"steps": {}})", "/steps: expected an array of steps, got an object"},
        BadScenario{R"({"steps": [3]})", "/steps/0: expected a step (an object), got 3"},
        BadScenario{R"({"steps": [{}]})", "/steps/0: expected one of: " + kStepList},
        // Recordings: what a damaged or hostile one is refused for.
        BadScenario{R"({"steps": [{"input": {"dt": "17"}}]})",
                    "/steps/0: input steps belong to a recording; there is no \"recorded\""},
        BadScenario{R"({"start": {"time": 1, "unscaledTime": 1, "deltaTime": 0,
                        "unscaledDeltaTime": 0, "timeScale": 1, "frameCount": 1,
                        "levelLoads": 1, "pointer": [0, 0], "steer": 0}})",
                    "/start: \"start\" belongs to a recording; there is no \"recorded\""},
        BadScenario{R"({"recorded": {"by": "window", "version": 2}})",
                    "/recorded/version: expected a whole number from 1 to 1, got 2"},
        BadScenario{R"({"recorded": {"by": "window", "version": 1}, "steps": []})",
                    "/device: a recording names the device's language"},
        BadScenario{R"({"recorded": {"by": "window", "version": 1}, "ads": {"ready": true},
                        "device": {"language": "English"}})",
                    "/ads: a recording plays with the videos as they were"},
        BadScenario{R"({"device": {"language": "English", "screen": [0, 960]}})",
                    "/device/screen/0: expected a whole number from 1 to 16384, got 0"},
        BadScenario{R"({"steps": [{"input": {"dt": "0"}}]})",
                    "/steps/0/input/dt: \"0\" is not a time step: expected whole milliseconds "
                    "from 1 to 60000, or MS*COUNT"},
        BadScenario{R"({"steps": [{"input": {"dt": "17*99999999999"}}]})",
                    "/steps/0/input/dt: \"17*99999999999\" is not a time step: expected whole "
                    "milliseconds from 1 to 60000, or MS*COUNT"},
        BadScenario{R"({"steps": [{"input": {"dt": "17  16"}}]})",
                    "/steps/0/input/dt: \"\" is not a time step: expected whole milliseconds "
                    "from 1 to 60000, or MS*COUNT"},
        BadScenario{R"({"steps": [{"input": {"dt": "17*2", "events": [[2, "down", 1, 2]]}}]})",
                    "/steps/0/input/events/0/0: expected a whole number from 0 to 1, got 2"},
        BadScenario{R"({"steps": [{"input": {"dt": "17*2",
                        "events": [[1, "move", 0, 0], [0, "move", 0, 0]]}}]})",
                    "/steps/0/input/events/1/0: the events' frames go back in time"},
        BadScenario{R"({"steps": [{"input": {"dt": "17", "events": [[0, "jump"]]}}]})",
                    "/steps/0/input/events/0/1: expected down, move, up, leave, cancel, back, "
                    "steer, video or screen, got \"jump\""},
        BadScenario{R"({"steps": [{"input": {"dt": "17", "events": [[0, "down", 1]]}}]})",
                    "/steps/0/input/events/0: a down event takes 2 or 3 values"},
        BadScenario{R"({"steps": [{"input": {"dt": "17", "events": [[0, "move", 1e300, 0]]}}]})",
                    "/steps/0/input/events/0/2: expected a number from -1048576.000000 to "
                    "1048576.000000, got 1e+300"},
        BadScenario{R"({"steps": [{"input": {"dt": "17", "events": [[0, "video", "Failed"]]}}]})",
                    "/steps/0/input/events/0/2: expected \"Finished\" or \"Skipped\", got "
                    "\"Failed\""},
        BadScenario{R"({"steps": [{"input": {"dt": "17", "events": [[0, "steer", 2]]}}]})",
                    "/steps/0/input/events/0/2: expected a whole number from -1 to 1, got 2"},
        BadScenario{R"({"steps": [{"input": {"dt": "17", "hack": 1}}]})",
                    "/steps/0/input/hack: unknown key"},
        BadScenario{R"({"steps": [{"frames": 1, "click": "A"}]})",
                    "/steps/0: a step does one thing; found both \"click\" and \"frames\""},
        BadScenario{R"({"steps": [{"click": "A", "value": 1}]})",
                    "/steps/0/value: a click step takes no \"value\""},
        BadScenario{R"({"steps": [{"frames": -1}]})",
                    "/steps/0/frames: expected a whole number from 0 to 1000000, got -1"},
        BadScenario{R"({"steps": [{"frames": 1000001}]})",
                    "/steps/0/frames: expected a whole number from 0 to 1000000, got 1000001"},
        BadScenario{R"({"steps": [{"seconds": -0.5}]})",
                    "/steps/0/seconds: expected a number of at least 0, got -0.5"},
        BadScenario{R"({"steps": [{"back": false}]})", "/steps/0/back: expected true, got false"},
        BadScenario{R"({"steps": [{"click": ""}]})",
                    "/steps/0/click: expected a selector (a text), got \"\""},
        BadScenario{R"({"steps": [{"click": 5}]})",
                    "/steps/0/click: expected a selector (a text), got 5"},
        BadScenario{R"({"steps": [{"click": "script:nosuch"}]})",
                    "/steps/0/click: bad selector: there is no script class nosuch"},
        BadScenario{R"({"steps": [{"click": "script:recorder.nofield"}]})",
                    "/steps/0/click: bad selector: script recorder has no field \"nofield\""},
        BadScenario{R"({"steps": [{"click": "script:recorder.id"}]})",
                    "/steps/0/click: bad selector: field recorder.id does not refer to an object "
                    "or a script"},
        BadScenario{R"({"steps": [{"click": "script:recorder#0"}]})",
                    "/steps/0/click: bad selector: expected a number from 1 after the \"#\""},
        BadScenario{R"({"steps": [{"click": "script:"}]})",
                    "/steps/0/click: bad selector: expected a script class after \"script:\""},
        BadScenario{R"({"steps": [{"click": "tag:"}]})",
                    "/steps/0/click: bad selector: expected a tag after \"tag:\""},
        BadScenario{
            R"({"steps": [{"click": "A//B"}]})",
            "/steps/0/click: bad selector: expected a path of object names such as \"/Hud/Timer\""},
        BadScenario{R"({"steps": [{"slider": "S"}]})", "/steps/0: a slider step needs \"value\""},
        BadScenario{R"({"steps": [{"drag": "S", "dx": 1}]})",
                    "/steps/0: a drag step needs \"frames\""},
        BadScenario{R"({"steps": [{"drag": "S", "frames": 0}]})",
                    "/steps/0/frames: expected a whole number from 1 to 1000000, got 0"},
        BadScenario{R"({"steps": [{"drag": "S", "frames": 2, "on": "T"}]})",
                    "/steps/0/on: a drag step takes no \"on\""},
        BadScenario{
            R"({"steps": [{"pointer": "press", "on": "A"}]})",
            "/steps/0/pointer: expected \"down\", \"up\", \"enter\" or \"exit\", got \"press\""},
        BadScenario{R"({"steps": [{"pointer": "down"}]})", "/steps/0: a pointer step needs \"on\""},
        BadScenario{R"({"steps": [{"contact": "A"}]})",
                    "/steps/0: a contact step needs either \"with\" or \"withTag\""},
        BadScenario{R"({"steps": [{"contact": "A", "with": "B", "withTag": "c"}]})",
                    "/steps/0: a contact step needs either \"with\" or \"withTag\""},
        BadScenario{R"({"steps": [{"set": {"k": null}}]})",
                    "/steps/0/set/k: expected a number, got null"},
        BadScenario{R"({"steps": [{"timeScale": -1}]})",
                    "/steps/0/timeScale: expected a number of at least 0, got -1"},
        BadScenario{R"({"steps": [{"ad": "Done"}]})",
                    "/steps/0/ad: expected \"Finished\", \"Skipped\" or \"Failed\", got \"Done\""},
        BadScenario{R"({"steps": [{"expect": {}}]})",
                    "/steps/0/expect: expected at least one check"},
        BadScenario{R"({"steps": [{"expect": {"tolerance": 0.1}}]})",
                    "/steps/0/expect: expected at least one check"},
        BadScenario{R"({"steps": [{"expect": {"tolerance": -1, "level": 0}}]})",
                    "/steps/0/expect/tolerance: expected a number of at least 0, got -1"},
        BadScenario{
            R"({"steps": [{"expect": {"colour:A": 1}}]})",
            "/steps/0/expect/colour:A: unknown check; expected level, timeScale, fov, logContains, "
            "tolerance, prefs.KEY, active:SEL, exists:SEL, text:SEL, interactable:SEL, enabled:SEL "
            "or "
            "position:SEL"},
        BadScenario{R"({"steps": [{"expect": {"level": "menu"}}]})",
                    "/steps/0/expect/level: expected a whole number from 0 to 99, got \"menu\""},
        BadScenario{R"({"steps": [{"expect": {"prefs.": 1}}]})",
                    "/steps/0/expect/prefs.: expected a key name after \"prefs.\""},
        BadScenario{R"({"steps": [{"expect": {"prefs.money": "5"}}]})",
                    "/steps/0/expect/prefs.money: expected a number, got \"5\""},
        BadScenario{R"({"steps": [{"expect": {"position:A": [1, 2]}}]})",
                    "/steps/0/expect/position:A: expected a position [x, y, z], got an array"},
        BadScenario{R"({"steps": [{"expect": {"position:A": [1, 2, "z"]}}]})",
                    "/steps/0/expect/position:A/2: expected a number, got \"z\""},
        BadScenario{R"({"steps": [{"expect": {"active:A": "yes"}}]})",
                    "/steps/0/expect/active:A: expected true or false, got \"yes\""},
        BadScenario{R"({"steps": [{"expect": {"text:A/B": 3}}]})",
                    "/steps/0/expect/text:A~1B: expected a text, got 3"},
        BadScenario{R"({"steps": [{"expect": {"logContains": ""}}]})",
                    "/steps/0/expect/logContains: expected a text to look for, got \"\""},
        BadScenario{
            R"({"steps": [{"expect": {"exists:script:nosuch": true}}]})",
            "/steps/0/expect/exists:script:nosuch: bad selector: there is no script class nosuch"},
        BadScenario{R"({"steps": [{"frames": 1}, {"expect": {"fov": true}}]})",
                    "/steps/1/expect/fov: expected a number, got true"},
        BadScenario{R"({"steps": [{"gameSeconds": 1e308}]})",
                    "/steps/0/gameSeconds: expected a number of game seconds that 1000000 frames "
                    "can reach, got 1e+308"},
        BadScenario{R"({"seed": 1, "seed": 2})",
                    "/seed: the key \"seed\" appears twice in one object"},
        BadScenario{R"({"steps": [{"frames": 1, "frames": 2}]})",
                    "/steps/0/frames: the key \"frames\" appears twice in one object"},
        BadScenario{
            R"({"steps": [{"frames": 1}, {"expect": {"prefs.coin": 1, "prefs.coin": 2}}]})",
            "/steps/1/expect/prefs.coin: the key \"prefs.coin\" appears twice in one object"}));

// Covers faults that are found in the JSON as such, before its content is looked at as a scenario.
TEST(ScenarioParser, RejectsTextThatIsNotJsonOrNestedTooDeep) {
    // The text is 11 characters long and stops inside the array, so the parser runs out of input
    // at column 12.
    const auto broken = parseScenario("{\"steps\": [", "s.json");
    // Finding the text at position 0 with rfind(..., 0) means "starts with". Only the start is
    // compared because the rest of the sentence is the JSON library's own wording.
    EXPECT_EQ(broken.error.rfind("s.json: /: not valid JSON: parse error at line 1, column 12", 0),
              0u)
        << broken.error;
    // The brackets are balanced, so this is valid JSON and only its depth can stop it: the object,
    // the steps array and 100 more arrays make 102 levels, well over 64.
    const std::string deep = "{\"steps\": [" + std::string(100, '[') + std::string(100, ']') + "]}";
    const std::string error = parseScenario(deep, "s.json").error;
    // Pins the start of the place but not its full length, so the test does not depend on the
    // exact level at which the parser gives up. It also shows that depth is checked before the
    // type of a step, or the complaint would be about /steps/0.
    EXPECT_EQ(error.rfind("s.json: /steps/0/0/0/", 0), 0u) << error;
    // The limit is part of the message, so changing it in the parser means changing it here.
    EXPECT_NE(error.find(": nested deeper than 64 levels of objects and arrays"), std::string::npos)
        << error;
}

// Uses values that differ from the defaults where the next test checks one, so a key that was
// silently ignored would be noticed.
TEST(ScenarioParser, ReadsEveryTopLevelKeyAndKeepsTheTypeOfWrittenValues) {
    // The line with the slashes lies inside the raw string, so it is part of the scenario and
    // proves that the parser skips comments, which standard JSON does not have.
    const auto parsed = parseScenario(R"({
        // comments are allowed
        "levelFile": "../levels/test.json", "levelIndex": 3, "seed": 42, "dt": 0.02,
        "prefs": {"money": 5, "ratio": 0.5, "big": 1e3},
        "ads": {"ready": false},
        "steps": []
    })",
                                      "s.json");
    // Has to be ASSERT: the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(parsed.scenario) << parsed.error;
    const auto& s = *parsed.scenario;
    // The path comes back as it was written, "..", slashes and all; it is not resolved against the
    // scenario's folder here.
    EXPECT_EQ(s.levelFile->string(), "../levels/test.json");
    // Accepted only because a levelFile is given as well; the error table has the row where it
    // stands alone.
    EXPECT_EQ(s.levelIndex, 3);
    EXPECT_EQ(s.seed, 42u);
    EXPECT_DOUBLE_EQ(*s.dt, 0.02);
    // The default is true, so false can only come from the file.
    EXPECT_FALSE(s.adsReady);
    ASSERT_EQ(s.prefs.size(), 3u);  // sorted by key
    // Written last in the file but first here, since "big" sorts before "money" and "ratio".
    EXPECT_EQ(s.prefs[0].first, "big");
    // The way a number is written decides its type, not its value: 1e3 is a whole number, yet its
    // exponent makes it a float in JSON, and it stays one.
    EXPECT_EQ(s.prefs[0].second, PrefValue::ofFloat(1000));
    // Written without a fraction or exponent, so it is kept as an int.
    EXPECT_EQ(s.prefs[1].second, PrefValue::ofInt(5));
    // 0.5 has an exact binary form, so the comparison needs no tolerance.
    EXPECT_EQ(s.prefs[2].second, PrefValue::ofFloat(0.5f));
}

// Pins what a scenario gets when it leaves out the optional keys, which existing files may rely
// on.
TEST(ScenarioParser, DefaultsAreLevelZeroReadyAdsAndTheDefaultTolerance) {
    // An expect step needs at least one check besides a tolerance, so the level check is there to
    // make the step valid.
    const auto parsed = parseScenario(R"({"steps": [{"expect": {"level": 0}}]})", "s.json");
    ASSERT_TRUE(parsed.scenario) << parsed.error;
    EXPECT_EQ(parsed.scenario->level, 0);
    // Stays empty rather than becoming an empty path, so a caller can tell that the built-in level
    // number applies.
    EXPECT_FALSE(parsed.scenario->levelFile);
    // An empty seed means none was given, which is different from a seed of 0.
    EXPECT_FALSE(parsed.scenario->seed);
    EXPECT_TRUE(parsed.scenario->adsReady);
    // Each step carries its own tolerance. The test compares with the constant, so a new default
    // needs no change here.
    EXPECT_DOUBLE_EQ(parsed.scenario->steps.at(0).tolerance, platform::headless::kDefaultTolerance);
}

// Checks how the form of the text alone decides the kind of selector, and how its parts are split
// off.
TEST(ScenarioParser, TellsSelectorsApart) {
    // A selector text and the parts it has to be split into.
    struct Case {
        const char* text;
        Selector::Kind kind;
        const char* value;
        // Counts from 1, and is 1 when the text has no "#"; "#0" is refused in the error table.
        int ordinal;
        // Empty when the selector names no field.
        const char* field;
    };
    // A slash makes a bare text a path, and "path:" does so even for a single name such as "Hud".
    // A leading slash is dropped, so "/Hud/Timer" and "Hud/Timer" give the same value. In
    // "script:switcher#3.target" the number comes before the field: class switcher, ordinal 3,
    // field target.
    const Case cases[] = {
        {"Retry", Selector::Kind::Name, "Retry", 1, ""},
        {"Hud/Timer", Selector::Kind::Path, "Hud/Timer", 1, ""},
        {"path:/Hud/Timer", Selector::Kind::Path, "Hud/Timer", 1, ""},
        {"path:Hud", Selector::Kind::Path, "Hud", 1, ""},
        {"tag:coin", Selector::Kind::Tag, "coin", 1, ""},
        {"script:recorder", Selector::Kind::Script, "recorder", 1, ""},
        {"script:switcher#3.target", Selector::Kind::Script, "switcher", 3, "target"},
    };
    for (const auto& c : cases) {
        // Gives back a variant: the selector, or a string that says what is wrong.
        const auto parsed = platform::headless::parseSelector(c.text);
        // The message after << is evaluated only when the assertion fails. That matters, since
        // std::get<std::string> would throw if the variant held a Selector. A failure ends the
        // loop, so later cases are not tried.
        ASSERT_TRUE(std::holds_alternative<Selector>(parsed))
            << c.text << ": " << std::get<std::string>(parsed);
        const auto& s = std::get<Selector>(parsed);
        // All cases share one test, so each check prints the text to show which one failed.
        EXPECT_EQ(s.kind, c.kind) << c.text;
        EXPECT_EQ(s.value, c.value) << c.text;
        EXPECT_EQ(s.ordinal, c.ordinal) << c.text;
        EXPECT_EQ(s.field, c.field) << c.text;
    }
}

// Checks where the extra keys of a step end up, since several kinds of step share the fields of
// one Step type.
TEST(ScenarioParser, ReadsTheCompanionsOfEachStep) {
    const auto parsed = parseScenario(R"({"steps": [
        {"drag": "Pad", "dx": 2.5, "frames": 4},
        {"pointer": "exit", "on": "Pad"},
        {"contact": "Gate", "withTag": "coin"},
        {"slider": "Steer", "value": -3},
        {"ad": "Skipped"}
    ]})",
                                      "s.json");
    // Stops here on an error, because the steps are indexed below without a check of their number.
    ASSERT_TRUE(parsed.scenario) << parsed.error;
    const auto& steps = parsed.scenario->steps;
    EXPECT_EQ(steps[0].kind, Step::Kind::Drag);
    EXPECT_EQ(steps[0].frames, 4);
    EXPECT_FLOAT_EQ(steps[0].delta.x, 2.5f);
    // "dy" is left out in the file and counts as 0, whereas a drag without "frames" is an error.
    EXPECT_FLOAT_EQ(steps[0].delta.y, 0);
    EXPECT_EQ(steps[1].pointer, platform::UiEvent::Kind::PointerExit);
    // What "on" names is stored as the step's target.
    EXPECT_EQ(steps[1].target->value, "Pad");
    EXPECT_EQ(steps[2].tag, "coin");
    // A contact names its partner either by selector or by tag. With "withTag" the selector must
    // stay empty, or the step would describe two partners.
    EXPECT_FALSE(steps[2].other);
    // Sliders take negative values; unlike seconds or timeScale, "value" has no lower limit of 0.
    EXPECT_FLOAT_EQ(steps[3].value, -3);
    EXPECT_EQ(steps[4].ad, platform::AdResult::Skipped);
}

}  // namespace
