#pragma once
// JSON text as level files use it: comments allowed, size and nesting capped, every key unique.
// Also the small helpers that turn JSON places and values into readable error messages.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/levelfile/diagnostics.h"

namespace platform::levelfile {

using Json = nlohmann::json;

inline constexpr std::size_t kMaxFileBytes = 16u << 20;  // 16 MiB
inline constexpr std::size_t kMaxLevelObjects = 100000;  // in a level, its templates included
inline constexpr int kMaxDepth = 64;                     // objects and arrays inside each other

// The parsed document, or nullopt with the reason added to `errors`.
std::optional<Json> parseJson(std::string_view text, const FileErrors& errors);

// A key as one token of a JSON pointer: "~" -> "~0" and "/" -> "~1" ("Hud/Timer" -> "Hud~1Timer").
std::string pointerToken(std::string_view key);
// "/objects" + "3" -> "/objects/3"; the key is one token (pointerToken).
std::string childPointer(std::string_view parent, std::string_view key);
std::string childPointer(std::string_view parent, std::size_t index);

// How a value reads in an error message: "fast" (quoted, shortened), 12.5, true, null, an array.
std::string describe(const Json& value);
// A text from the file, quoted and shortened for an error message.
std::string inQuotes(std::string_view text);

}  // namespace platform::levelfile
