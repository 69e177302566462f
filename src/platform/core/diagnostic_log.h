#pragma once
// The scripts' own diagnostic lines, paced so that a long run's log stays readable. A line that
// repeats the one its script wrote before is counted, not written, and told as "... repeated N
// times" when the script writes something else, every kFoldEvery repeats and when the level ends.
// Each script may write kBurst lines at once and then one a second (at 60 frames a second); the
// lines left out meanwhile are counted in the next one written.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class DiagnosticLog {
public:
    static constexpr uint64_t kFoldEvery = 600;
    static constexpr double kBurst = 20;
    static constexpr double kFramesPerLine = 60;

    void write(std::string_view source, std::string_view message, uint64_t frame);
    // Tells the repeats still counted (the level ends).
    void flush();

private:
    struct Source {
        std::string last;  // the last line written
        uint64_t repeats = 0;
        uint64_t leftOut = 0;
        double allowance = kBurst;
        uint64_t frame = 0;  // when the allowance was last topped up
    };

    static void tellRepeats(std::string_view source, Source& s);

    std::map<std::string, Source, std::less<>> sources_;
};

}  // namespace platform
