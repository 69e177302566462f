#pragma once
// A recording as a scenario file (docs/scenarios.md, "Recordings"): `runner sim` plays it, and a
// front end reads one back to show it. Reading checks everything, so a damaged or hostile file
// is refused with a message, never half played.
//
//   {"recorded": {"by": "window", "version": 1}, "seed": 7, "level": 0,
//    "device": {"language": "English", "screen": [540, 960]},
//    "start": {...},                      only when it begins in the middle of a session
//    "prefs": {KEY: VALUE, ...},          the whole store at the start
//    "steps": [{"input": {"dt": "17 16*2", "events": [[0, "down", 270, 480, "touch"], ...]}},
//              {"expect": {"level": 1}}, ..., {"expect": {"level": 1, "prefs.KEY": ...}}]}
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/replay/recording.h"

namespace platform::replay {

inline constexpr std::uint64_t kMaxRecordedFrames = 10000000;

// What went wrong where: a JSON pointer into the file and the reason.
struct FormError {
    std::string path;
    std::string message;
};

// The frames of one `input` step: their time steps and the events, frames counted from the step.
struct InputChunk {
    std::vector<std::uint32_t> frameMilliseconds;
    std::vector<InputEvent> events;
};

// Each returns the value, or sets `error` (path under `path`) and returns nullopt.
std::optional<InputChunk> parseInputChunk(const nlohmann::json& j, const std::string& path,
                                          FormError& error);
std::optional<Resume> parseResume(const nlohmann::json& j, const std::string& path,
                                  FormError& error);
// {"by": TEXT, "version": 1}
std::optional<std::string> parseRecorded(const nlohmann::json& j, const std::string& path,
                                         FormError& error);
// [width, height] in pixels.
std::optional<Vec2> parseScreen(const nlohmann::json& j, const std::string& path, FormError& error);

// A device language by name; "Unknown" (a machine whose locale names none) too.
std::optional<SystemLanguage> deviceLanguage(std::string_view name);

// The scenario text of a recording.
std::string toScenarioText(const Recording& recording);

struct RecordingRead {
    std::optional<Recording> recording;
    std::string error;  // "FILE: /steps/3/input/events/2: what is wrong"
};
// Reads the scenario form back (its checks are kept as written by a recorder: level and store).
RecordingRead readRecording(std::string_view text, std::string_view fileName);

}  // namespace platform::replay
