// Tables of cases in scenario files: rows filled into the file, and "each" steps.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app_test_support.h"
#include "platform/app/headless/scenario.h"

namespace {

using platform::PrefValue;
using platform::headless::parseScenario;
using platform::headless::Step;

// Follows two rows through the whole path: placeholders are filled in values, keys and texts, each
// steps are unrolled, and every row becomes a scenario of its own.
TEST(ScenarioTable, FillsEachRowIntoTheRestOfTheFile) {
    const auto parsed = parseScenario(R"({
        "cases": [
          {"name": "bear", "character": "Bear", "price": 10000, "turns": ["Sheep", "Smile"]},
          {"name": "kasper", "character": "Kasper", "price": 7.5, "turns": []}
        ],
        "prefs": {"money": "$price", "note": 1},
        "steps": [
          {"each": "$turns", "as": "page", "steps": [{"click": "Hud/${page}/$${page}"}, {"frames": 1}]},
          {"click": "Hud/${character}/Buy"},
          {"expect": {"prefs.${name}": 1, "text:Hud/${character}/Price": "${price} $$"}}
        ]})",
                                      "s.json");
    // Guards the indexing below and prints the parser's error if the table was refused.
    ASSERT_EQ(parsed.cases.size(), 2u) << parsed.error;
    // A file with "cases" fills only the list and leaves the single scenario empty, so a caller
    // has to look at both.
    EXPECT_FALSE(parsed.scenario);
    const auto& bear = parsed.cases[0];
    EXPECT_EQ(bear.name, "bear");
    // "$price" is the value itself, an int here and a float in the next row.
    EXPECT_EQ(bear.scenario.prefs.at(0),
              (std::pair<std::string, PrefValue>{"money", PrefValue::ofInt(10000)}));
    EXPECT_EQ(parsed.cases[1].scenario.prefs.at(0).second, PrefValue::ofFloat(7.5f));
    // The each step plays its steps once for each page; every step keeps its place in the file.
    const auto& steps = bear.scenario.steps;
    // The each step gives 2 pages times 2 steps, and the click and the expect after it make 6.
    ASSERT_EQ(steps.size(), 6u);
    // The text is "Hud/${page}/$${page}". The first placeholder becomes Sheep, and "$$" followed
    // by "{page}" becomes the plain text "${page}". A second pass over the result would wrongly
    // turn that into Sheep too.
    EXPECT_EQ(steps[0].target->value, "Hud/Sheep/${page}");  // "$$" is a "$", filled once
    EXPECT_EQ(steps[2].target->value, "Hud/Smile/${page}");
    // Pages are played one after the other, so this is the second step of the second page, not of
    // the first.
    EXPECT_EQ(steps[3].kind, Step::Kind::Frames);
    // The place points into the file as written, so the same inner step has this place on both
    // pages.
    EXPECT_EQ(steps[3].place, "/steps/0/steps/1");
    // The index counts top-level steps of the file; all steps unrolled from the each step share
    // its index 0.
    EXPECT_EQ(steps[3].index, 0u);
    EXPECT_EQ(steps[4].target->value, "Hud/Bear/Buy");
    // Sixth in the unrolled list, but still step 2 of the file, which is the number a reader can
    // look up.
    EXPECT_EQ(steps[5].index, 2u);
    EXPECT_EQ(steps[5].place, "/steps/2");
    ASSERT_EQ(steps[5].expectations.size(), 2u);
    EXPECT_EQ(steps[5].expectations[0].key, "prefs.bear");
    // Inside a longer text the int 10000 is written out as digits, and "$$" leaves one "$".
    EXPECT_EQ(steps[5].expectations[1].expected, "10000 $");
    EXPECT_EQ(parsed.cases[1].scenario.steps.size(), 2u);  // no pages to turn
}

// Unlike BadScenario, the message includes the file name, because the case name may stand between
// it and the place, as in: s.json (case "b"): /steps/1/set/money.
struct BadTable {
    const char* text;
    const char* message;
};

class ScenarioTableErrors : public ::testing::TestWithParam<BadTable> {};

// One bad row refuses the whole table. Where case "b" lacks a price, case "a" is complete, yet no
// case is returned.
TEST_P(ScenarioTableErrors, NameTheFileTheCaseAndThePlace) {
    const auto parsed = parseScenario(GetParam().text, "s.json");
    EXPECT_FALSE(parsed.scenario);
    EXPECT_TRUE(parsed.cases.empty());
    EXPECT_EQ(parsed.error, GetParam().message);
}

// Faults in the table itself are placed under /cases, while faults that show up once values are
// filled in name the case and the step. The function at the end names the tests Case0, Case1 and
// so on, by row.
INSTANTIATE_TEST_SUITE_P(
    Table, ScenarioTableErrors,
    ::testing::Values(
        BadTable{R"({"cases": [], "steps": []})",
                 "s.json: /cases: expected an array of cases, each an object with its \"name\""},
        BadTable{R"({"cases": [{"price": 1}], "steps": []})",
                 "s.json: /cases/0: expected a case: an object with its \"name\" and its values"},
        BadTable{R"({"cases": [{"name": "a b"}], "steps": []})",
                 "s.json: /cases/0/name: expected a case name of letters, digits, '-' and '_', got "
                 "\"a b\""},
        BadTable{R"({"cases": [{"name": "a"}, {"name": "a"}], "steps": []})",
                 "s.json: /cases/1/name: another case is named \"a\""},
        BadTable{R"({"cases": [{"name": "a", "price": 1}, {"name": "b"}],
                     "steps": [{"frames": 1}, {"set": {"money": "$price"}}]})",
                 "s.json (case \"b\"): /steps/1/set/money: no value for the placeholder price (the "
                 "case gives name)"},
        BadTable{R"({"cases": [{"name": "a", "pirce": 1}], "steps": []})",
                 "s.json: /cases/0/pirce: no placeholder uses it (\"$pirce\" or \"${pirce}\")"},
        BadTable{
            R"({"cases": [{"name": "a", "pages": [1]}], "steps": [{"click": "Hud/${pages}"}]})",
            "s.json (case \"a\"): /steps/0/click: the placeholder ${pages} stands inside a "
            "text, but its value is not a text or a number"},
        // A filled value is checked as if written there, naming the case.
        BadTable{R"({"cases": [{"name": "a", "n": -1}], "steps": [{"frames": "$n"}]})",
                 "s.json (case \"a\"): /steps/0/frames: expected a whole number from 0 to "
                 "1000000, got -1"},
        BadTable{R"({"steps": [{"each": "Sheep", "as": "page", "steps": []}]})",
                 "s.json: /steps/0/each: expected an array of items, got \"Sheep\""},
        BadTable{R"({"steps": [{"each": [1], "steps": []}]})",
                 "s.json: /steps/0: a each step needs \"as\""},
        BadTable{R"({"steps": [{"each": [1], "as": "n", "steps": [], "frames": 1}]})",
                 "s.json: /steps/0/frames: an each step takes \"each\", \"as\" and \"steps\""},
        BadTable{R"({"steps": [{"each": [1], "as": "n", "steps": [{"frames": "$m"}]}]})",
                 "s.json: /steps/0/steps/0/frames: no value for the placeholder m (the case gives "
                 "n)"}),
    [](const auto& paramInfo) { return "Case" + std::to_string(paramInfo.index); });

// `runner sim` plays every case as a game of its own and names the case of every failure.
TEST(ScenarioTableRun, EachCaseIsAGameOfItsOwnAndItsFailuresNameIt) {
    app_test::TempDir dir;
    dir.write("empty.json", R"({"objects": [{"name": "Label", "ui": {"label": {"text": "hi"}}}]})");
    // Written next to empty.json, since levelFile is relative to the scenario. The first step
    // expects no money yet: if the second case went on from the first one's save, it would find 5
    // there and fail at step 0.
    const auto table = dir.write("table.json", R"({
        "cases": [{"name": "first", "money": 5, "waits": [1, 2]},
                  {"name": "second", "money": 7, "waits": []}],
        "levelFile": "empty.json",
        "steps": [
          {"expect": {"prefs.money": null}},
          {"set": {"money": "$money"}},
          {"each": "$waits", "as": "n", "steps": [{"frames": "$n"}]},
          {"expect": {"prefs.money": 5, "text:Label": "hi"}}]})");
    const auto r = app_test::runProcess(
        std::string(DRIFT_RUNNER_TESTKIT),
        {"sim", table.string(), "--save-dir", (dir.path() / "save").string()}, dir.path());
    // Status 1 means that the cases were played but a check failed.
    EXPECT_EQ(r.status, 1) << r.err;
    const auto out = nlohmann::json::parse(r.out);
    EXPECT_EQ(out["ok"], false);
    // Comparing the whole list also proves that nothing else failed, including the null check at
    // step 0 of the second case. Step 3 is the number in the file, not in the unrolled list.
    EXPECT_EQ(out["failures"], nlohmann::json::parse(R"([{"case": "second", "step": 3,
        "key": "prefs.money", "expected": 5, "actual": 7}])"));
    ASSERT_EQ(out["cases"].size(), 2u);
    EXPECT_EQ(out["cases"][0]["case"], "first");
    EXPECT_EQ(out["cases"][0]["ok"], true);
    // The waits 1 and 2 add up to 3 frames; the second case has no waits and plays 0.
    EXPECT_EQ(out["cases"][0]["frames"], 3);
    EXPECT_EQ(out["cases"][1]["frames"], 0);
    EXPECT_EQ(out["cases"][1]["prefs"]["money"], 7);
    // The same failure has to reach stderr in readable form. The search skips what comes before
    // the file name.
    EXPECT_NE(r.err.find("table.json (case \"second\"): /steps/3/expect/prefs.money: expected 5, "
                         "got 7"),
              std::string::npos)
        << r.err;
}

// "Missing" is a well-formed selector, so parsing accepts it and the fault appears only when the
// click looks for the object in the level.
TEST(ScenarioTableRun, ACaseThatCannotRunIsNamed) {
    app_test::TempDir dir;
    dir.write("empty.json", R"({"objects": [{"name": "Go", "ui": {"button": {}}}]})");
    const auto table = dir.write("table.json", R"({
        "cases": [{"name": "fine", "what": "Go"}, {"name": "broken", "what": "Missing"}],
        "levelFile": "empty.json",
        "steps": [{"frames": 1}, {"click": "${what}"}]})");
    const auto r = app_test::runProcess(
        std::string(DRIFT_RUNNER_TESTKIT),
        {"sim", table.string(), "--save-dir", (dir.path() / "save").string()}, dir.path());
    // Status 2 sets a case that could not be played apart from a failed check, which gives 1.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("table.json (case \"broken\"): /steps/1 (click): \"Missing\" names "
                         "nothing"),
              std::string::npos)
        << r.err;
}

}  // namespace
