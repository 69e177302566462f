#pragma once
// The forward pace of the runner and of what keeps level with it: "fly" 1 is a turbo flight.
#include <optional>

namespace run {

inline constexpr float kRunPace = 4;
inline constexpr float kFlightPace = 9.2f;

// The pace for a "fly" value; a value no branch knows moves nothing.
inline std::optional<float> paceFor(int fly) {
    if (fly == 0) return kRunPace;
    if (fly == 1) return kFlightPace;
    return std::nullopt;
}

}  // namespace run
