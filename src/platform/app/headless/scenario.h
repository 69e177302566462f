#pragma once
// A scenario: the level to open, the store's contents before it opens, and the steps that drive
// and check the game headless (docs/scenarios.md).
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/game/game.h"
#include "platform/app/headless/selector.h"
#include "platform/app/replay/recording_json.h"
#include "platform/core/engine.h"
#include "platform/levelfile/json_text.h"
#include "platform/prefs/prefs_value.h"
#include "platform/services/device.h"
#include "platform/services/rewarded_video.h"

namespace platform::headless {

inline constexpr double kDefaultDt = 1.0 / 60.0;
inline constexpr double kDefaultTolerance = 1e-3;
// No step runs more frames than this: a scenario that would is taken for a mistake.
inline constexpr std::int64_t kMaxStepFrames = 1000000;
inline constexpr std::size_t kMaxScenarioBytes = platform::levelfile::kMaxFileBytes;
using game::kMaxLevelIndex;

// NOLINTNEXTLINE(bugprone-exception-escape): its implicit moves move strings and enums only
struct Expectation {
    enum class Kind {
        Level,
        TimeScale,
        Prefs,
        Active,
        Exists,
        Text,
        Interactable,
        Enabled,
        Position,
        Fov,
        LogContains,
    };
    Kind kind = Kind::Level;
    std::string key;          // as written, e.g. "text:Hud/Timer"
    nlohmann::json expected;  // as written
    std::string prefsKey;     // Prefs
    std::optional<Selector> selector;
};

struct Step {
    enum class Kind {
        Frames,
        Seconds,
        GameSeconds,
        Click,
        Back,
        Slider,
        Drag,
        Pointer,
        Contact,
        Set,
        TimeScale,
        Ads,
        Ad,
        Expect,
        Input,
    };
    Kind kind = Kind::Frames;
    std::string name;  // the step's key, for messages ("click")
    // Where it is written: its place in the file's "steps" (failures name it), and its JSON
    // pointer, `place` ("/steps/3", or "/steps/3/steps/0" for a step of an "each").
    std::size_t index = 0;
    std::string place;
    std::int64_t frames = 0;
    double seconds = 0;
    std::optional<Selector> target;  // click, slider, drag, pointer, contact
    std::optional<Selector> other;   // contact ... with
    std::string tag;                 // contact ... withTag
    UiEvent::Kind pointer = UiEvent::Kind::PointerDown;
    float value = 0;  // slider, timeScale
    Vec2 delta{};     // drag, per frame
    std::vector<PrefsEntry> writes;
    bool ready = true;
    AdResult ad = AdResult::Finished;
    std::vector<Expectation> expectations;
    double tolerance = kDefaultTolerance;
    replay::InputChunk input;  // input: the recorded frames
};

struct Scenario {
    int level = 0;
    std::optional<std::filesystem::path> levelFile;  // as written: relative to the scenario
    int levelIndex = 1;
    std::optional<std::uint64_t> seed;
    std::optional<double> dt;
    std::vector<PrefsEntry> prefs;
    bool adsReady = true;
    // The device's system language ("device": {"language": "German"}); else the environment's.
    std::optional<SystemLanguage> language;
    std::optional<Vec2> screen;  // "device": {"screen": [W, H]}: the engine's screen, in pixels
    // A recording (docs/scenarios.md, "Recordings"): the front end that made it; it plays on a
    // store in memory with the videos' network as a front end has it.
    std::optional<std::string> recordedBy;
    std::optional<replay::Resume> resume;  // "start": a recording from the middle of a game
    std::vector<Step> steps;
};

// A row of a table of cases: its own scenario.
struct ScenarioCase {
    std::string name;
    Scenario scenario;
};

struct ScenarioParse {
    std::optional<Scenario> scenario;  // a file of one scenario
    std::vector<ScenarioCase> cases;   // a table of cases ("cases"): one scenario per row
    std::string error;                 // "FILE: /steps/2/click: what is wrong", when there is none
};

// Parses and checks a whole scenario; `fileName` only names it in messages.
ScenarioParse parseScenario(std::string_view text, std::string_view fileName);
// Reads the file (at most kMaxScenarioBytes) and parses it.
ScenarioParse loadScenario(const std::filesystem::path& file);

}  // namespace platform::headless
