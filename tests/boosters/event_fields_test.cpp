// The timed-event scripts' fields, as a level file gives them: an object that a sequence switches
// off may not be the script's own object or one of its parents (the sequence would end itself,
// and every later step with it); the other field kinds are checked as for every script.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/engine.h"
#include "platform/levelfile/file_level_source.h"
#include "support/temp_dir.h"

namespace {

// Each row of kLevels is a small level of its own. The test wraps the row's objects in a level
// file, puts that file in place of level 1 and loads it through a real engine. A row with an error
// text must fail with a message containing it, and a row without one must load.
const std::filesystem::path kAssets = std::filesystem::path(DRIFT_SOURCE_DIR) / "assets";

// The objects text goes between the brackets of the "objects" array, so a row with two top-level
// objects would need the comma between them.
struct EventLevel {
    const char* what;
    std::string objects;
    std::string error;  // a part of the message; empty: the level loads
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EventLevel.
void PrintTo(const EventLevel& level, std::ostream* os) {
    *os << level.what;
}

// Messages locate the field by index while references go by name: Phases under Sun is reported at
// /objects/0/children/0, though the field holds "@/Sun".
const EventLevel kLevels[] = {
    {"a phase spawner on the phases' own object",
     R"({"name": "Phases", "scripts": [{"class": "expl", "fields": {"spawner": "@/Phases"}}]})",
     "/objects/0/scripts/0/fields/spawner: the script switches \"spawner\" off in a timed "
     "sequence, which would end the sequence itself"},
    {"the normal light a parent of the phases",
     R"({"name": "Sun", "children": [{"name": "Phases", "scripts": [
          {"class": "expl", "fields": {"light1": "@/Sun"}}]}]})",
     "/objects/0/children/0/scripts/0/fields/light1: the script switches \"light1\" off"},
    {"a wave spawner holding the waves",
     R"({"name": "Wave1", "children": [{"name": "Waves", "scripts": [
          {"class": "startenemys", "fields": {"spanwer3": "@/Wave1"}}]}]})",
     "fields/spanwer3: the script switches \"spanwer3\" off"},
    {"the intro's ground carrying the intro",
     R"({"name": "Meadow", "scripts": [{"class": "timechanger", "fields": {"plane": "@/Meadow"}}]})",
     "fields/plane: the script switches \"plane\" off"},
    {"an object the phases only switch on may be their own",
     R"({"name": "Phases", "scripts": [{"class": "expl", "fields": {"par1": "@/Phases",
          "per2": "@/Phases"}}]})",
     ""},
    {"a child of the waves' object may be a spawner",
     R"({"name": "Waves", "scripts": [{"class": "startenemys", "fields": {"spanwer3": "@/Waves/W"}}],
         "children": [{"name": "W"}]})",
     ""},
    {"an enemy arming its own object",
     R"({"name": "Enemy", "scripts": [{"class": "dieactiveter", "fields": {"activ": "@/Enemy"}}]})",
     ""},
    {"an intro mover that is not a moving script",
     R"({"name": "Intro", "scripts": [{"class": "timechanger", "fields": {"PCscript": "@/Intro#expl"}},
          {"class": "expl"}]})",
     "fields/PCscript: expected a script of a class this field takes (moving)"},
};

class EventFieldsTest : public ::testing::TestWithParam<EventLevel> {
protected:
    support::TempDir dir{"events"};
};

TEST_P(EventFieldsTest, LoadsOrNamesThePlace) {
    platform::Engine engine;
    platform::levelfile::FileLevelSource source{kAssets};
    source.overrideLevel(1,
                         dir.write("level.json", R"({"objects": [)" + GetParam().objects + "]}"));
    engine.setLevelSource(&source);
    std::string error;
    const bool loaded = engine.loadLevelNow(1, &error);
    // An empty text is found in any string, so these rows need a branch of their own.
    if (GetParam().error.empty()) {
        EXPECT_TRUE(loaded) << error;
    } else {
        EXPECT_FALSE(loaded);
        EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    }
}

// Cases are numbered by their place in kLevels, so a row put in the middle renumbers those after
// it.
INSTANTIATE_TEST_SUITE_P(Events, EventFieldsTest, ::testing::ValuesIn(kLevels));

}  // namespace
