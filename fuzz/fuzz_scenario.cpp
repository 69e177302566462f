// Feeds arbitrary text to the scenario parser: every input must give a scenario or an error that
// says what is wrong, never a crash, a hang or a silent failure.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/app/headless/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = platform::headless::parseScenario(text, "fuzz.json");
    if (!parsed.scenario && parsed.error.empty()) __builtin_trap();
    return 0;
}
