/*
 * Turns a recording into JSON text and back, and holds the two small calculations that recording
 * and replay share. The readers check form and range as they go and report the first error by
 * throwing Bad with the JSON path, which guarded() and readRecording() turn into a returned error.
 * The writer splits the frames at the checks into input steps with expect steps between them, and
 * numbers events from the start of their own input step; readSteps() adds the offset back. Names,
 * value counts and key sets must agree between the writing and the reading functions, since the
 * readers refuse unknown keys.
 */
#include "platform/app/replay/recording_json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "platform/levelfile/json_text.h"

namespace platform::replay {
namespace {

using nlohmann::json;
using platform::levelfile::childPointer;

// Pointer positions and screen sizes beyond this are no screen's.
constexpr double kMaxPixels = 1 << 20;
// The most frames one MS*COUNT token may stand for; parseSteps() limits the total separately.
constexpr std::uint32_t kMaxRepeat = 10000000;

// Carries the first error out of the nested readers. The type is local to this source file, so
// each public entry that reads has to catch it here: callers could not name it.
struct Bad {
    FormError error;
};

[[noreturn]] void fail(const std::string& path, std::string message) {
    throw Bad{{path, std::move(message)}};
}

// `what` completes the sentence "expected ..., got ...", so callers pass a noun phrase without a
// full stop.
[[noreturn]] void expected(const json& j, const std::string& path, std::string_view what) {
    fail(path, "expected " + std::string(what) + ", got " + platform::levelfile::describe(j));
}

// Reads an integer within `min` and `max`, both included. A number spelt with a fraction, such as
// 3.0, is refused even though its value is whole. `max` must not be negative, because it is also
// compared as an unsigned value.
std::int64_t whole(const json& j, const std::string& path, std::int64_t min, std::int64_t max) {
    const std::string range =
        "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    if (!j.is_number_integer()) expected(j, path, range);
    // Values above the signed range have to be caught before the signed read below:
    // 18446744073709551615 would turn into -1 there and pass as a steering value.
    if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        expected(j, path, range);
    const auto v = j.get<std::int64_t>();
    if (v < min || v > max) expected(j, path, range);
    return v;
}

// Takes integers too, so a clock written as 0 reads as well as 0.0.
double number(const json& j, const std::string& path, double min, double max) {
    if (!j.is_number() || j.get<double>() < min || j.get<double>() > max)
        expected(j, path, "a number from " + std::to_string(min) + " to " + std::to_string(max));
    return j.get<double>();
}

// Up to the limit of 2^20 a float still holds each eighth of a pixel exactly, so a position from
// snapToEighth() loses nothing in the cast.
float pixel(const json& j, const std::string& path) {
    return static_cast<float>(number(j, path, -kMaxPixels, kMaxPixels));
}

// Returns a reference into `j`, which must outlive its use. Callers check first that `j` is an
// object; otherwise the error would speak of a missing key.
const json& member(const json& j, std::string_view key, const std::string& path) {
    if (!j.contains(key)) fail(path, "the key \"" + std::string(key) + "\" is missing");
    return j.at(key);
}

// Refuses keys outside the list, so a misspelt optional key is an error and not silently ignored.
// It does not ask for the listed keys to be present: member() does that for the required ones.
void onlyKeys(const json& j, const std::string& path,
              std::initializer_list<std::string_view> keys) {
    if (!j.is_object()) expected(j, path, "an object");
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (auto k : keys) known = known || k == key;
        if (!known) fail(childPointer(path, key), "unknown key");
    }
}

// --- time steps: "17 16*2" is 17 ms, then two frames of 16 ------------------------------------

std::vector<std::uint32_t> parseSteps(const json& j, const std::string& path) {
    // "17 16*2" gives 17, 16, 16. Tokens are split at single spaces, so a leading or doubled space
    // makes an empty token, which is refused as no number.
    if (!j.is_string()) expected(j, path, "the frames' time steps as a text (\"17 16*2\")");
    const std::string& text = j.get_ref<const std::string&>();
    std::vector<std::uint32_t> out;
    std::size_t at = 0;
    while (at < text.size()) {
        // Without a further space find() returns npos, and the minimum makes the last token end
        // with the text.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view token(text.data() + at, end - at);
        const std::size_t star = token.find('*');
        std::uint32_t ms = 0, count = 1;
        const auto head = token.substr(0, star);
        const auto r = std::from_chars(head.data(), head.data() + head.size(), ms);
        // The parse must use up the whole token, or "17x" would pass as 17. Zero is refused, as
        // the recorder gives each frame at least 1 ms.
        bool ok = r.ec == std::errc{} && r.ptr == head.data() + head.size() && ms >= 1 &&
                  ms <= kMaxFrameMilliseconds;
        if (ok && star != std::string_view::npos) {
            const auto tail = token.substr(star + 1);
            const auto c = std::from_chars(tail.data(), tail.data() + tail.size(), count);
            // A count of 1 is refused: writeSteps() leaves the count off for a single frame.
            ok = c.ec == std::errc{} && c.ptr == tail.data() + tail.size() && count >= 2 &&
                 count <= kMaxRepeat;
        }
        if (!ok)
            fail(path, "\"" + std::string(token.substr(0, 20)) +
                           "\" is not a time step: expected whole milliseconds from 1 to " +
                           std::to_string(kMaxFrameMilliseconds) + ", or MS*COUNT");
        // Tested before the insert, so a short text with a huge count fails without first filling
        // memory.
        if (out.size() + count > kMaxRecordedFrames)
            fail(path, "more than " + std::to_string(kMaxRecordedFrames) + " frames");
        out.insert(out.end(), count, ms);
        at = end + 1;
    }
    if (out.empty()) fail(path, "expected at least one frame");
    return out;
}

// Writes the steps from `from` up to but not including `to`, joining equal neighbours: 17, 16, 16,
// 17 becomes "17 16*2 17". An empty range gives an empty text, which parseSteps() refuses, so
// callers pass at least one frame.
std::string writeSteps(const std::vector<std::uint32_t>& steps, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to;) {
        std::size_t n = 1;
        while (i + n < to && steps[i + n] == steps[i]) ++n;
        if (!out.empty()) out += ' ';
        out += std::to_string(steps[i]);
        if (n > 1) out += "*" + std::to_string(n);
        i += n;
    }
    return out;
}

// --- events -----------------------------------------------------------------------------------

const std::map<std::string, InputEvent::Kind, std::less<>>& kindNames() {
    static const std::map<std::string, InputEvent::Kind, std::less<>> names = {
        {"down", InputEvent::Kind::Down},     {"move", InputEvent::Kind::Move},
        {"up", InputEvent::Kind::Up},         {"leave", InputEvent::Kind::Leave},
        {"cancel", InputEvent::Kind::Cancel}, {"back", InputEvent::Kind::Back},
        {"steer", InputEvent::Kind::Steer},   {"video", InputEvent::Kind::Video},
        {"screen", InputEvent::Kind::Screen},
    };
    return names;
}

std::string_view kindName(InputEvent::Kind kind) {
    // The returned view points into the static table's keys, so it stays valid after the call.
    for (const auto& [name, k] : kindNames())
        if (k == kind) return name;
    return "?";
}

// How many values follow the kind, at least and at most.
std::pair<std::size_t, std::size_t> arity(InputEvent::Kind kind) {
    switch (kind) {
        case InputEvent::Kind::Down:
        case InputEvent::Kind::Up:
            return {2, 3};
        case InputEvent::Kind::Move:
        case InputEvent::Kind::Screen:
            return {2, 2};
        case InputEvent::Kind::Leave:
        case InputEvent::Kind::Cancel:
            return {0, 0};
        case InputEvent::Kind::Back:
        case InputEvent::Kind::Steer:
        case InputEvent::Kind::Video:
            return {1, 1};
    }
    return {0, 0};
}

// Values start at index 2, after the frame and the kind. The array's size is not tested here
// again: the caller has checked it against arity().
void parseValues(InputEvent& e, const json& j, const std::string& path) {
    const auto at = [&](std::size_t i) { return childPointer(path, i); };
    switch (e.kind) {
        case InputEvent::Kind::Down:
        case InputEvent::Kind::Up:
        case InputEvent::Kind::Move:
            e.at = {pixel(j[2], at(2)), pixel(j[3], at(3))};
            // Size 5 can come only with down or up, as arity() allows a move just its two
            // coordinates.
            if (j.size() == 5) {
                if (j[4] != "touch") expected(j[4], at(4), "\"touch\"");
                e.touch = true;
            }
            break;
        case InputEvent::Kind::Screen:
            e.at = {static_cast<float>(whole(j[2], at(2), 1, 16384)),
                    static_cast<float>(whole(j[3], at(3), 1, 16384))};
            break;
        case InputEvent::Kind::Back:
            if (!j[2].is_boolean()) expected(j[2], at(2), "true (down) or false (up)");
            e.down = j[2].get<bool>();
            break;
        case InputEvent::Kind::Steer:
            e.steer = static_cast<int>(whole(j[2], at(2), -1, 1));
            break;
        case InputEvent::Kind::Video: {
            const auto r = j[2].is_string() ? parseAdResult(j[2].get<std::string>()) : std::nullopt;
            // Failed is refused because a recorder notes only videos that ran out or were skipped.
            if (!r || *r == AdResult::Failed) expected(j[2], at(2), "\"Finished\" or \"Skipped\"");
            e.video = *r;
            break;
        }
        case InputEvent::Kind::Leave:
        case InputEvent::Kind::Cancel:
            break;
    }
}

// `frames` is the number of frames in the event's own chunk and `after` the frame of the event
// before it. In a chunk of 3 frames the event may name frame 0, 1 or 2; several events may share a
// frame and keep their order.
InputEvent parseEvent(const json& j, const std::string& path, std::uint64_t frames,
                      std::uint64_t after) {
    if (!j.is_array() || j.size() < 2 || !j[1].is_string())
        expected(j, path, "an event [FRAME, KIND, ...]");
    InputEvent e;
    e.frame = static_cast<std::uint64_t>(
        whole(j[0], childPointer(path, 0), 0, static_cast<std::int64_t>(frames) - 1));
    if (e.frame < after) fail(childPointer(path, 0), "the events' frames go back in time");
    const auto it = kindNames().find(j[1].get<std::string>());
    if (it == kindNames().end())
        expected(j[1], childPointer(path, 1),
                 "down, move, up, leave, cancel, back, steer, video or screen");
    e.kind = it->second;
    const auto [least, most] = arity(e.kind);
    // The size counts the frame and the kind too. It is at least 2 here, so the unsigned
    // subtraction cannot wrap.
    if (j.size() - 2 < least || j.size() - 2 > most)
        fail(path, "a " + it->first + " event takes " + std::to_string(least) +
                       (least == most ? "" : " or " + std::to_string(most)) + " values");
    parseValues(e, j, path);
    return e;
}

// to_chars without a precision gives the shortest decimal that reads back as the same float,
// whatever the locale; 32 characters are ample for it.
std::string number(float v) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

// `from` is the first frame of the chunk being written and must not be after the event's frame:
// with `from` 100, an event of frame 120 is written as 20.
std::string writeEvent(const InputEvent& e, std::uint64_t from) {
    std::string out =
        "[" + std::to_string(e.frame - from) + ", \"" + std::string(kindName(e.kind)) + "\"";
    switch (e.kind) {
        case InputEvent::Kind::Down:
        case InputEvent::Kind::Up:
        case InputEvent::Kind::Move:
            out += ", " + number(e.at.x) + ", " + number(e.at.y);
            // A move may carry `touch` in memory, but its written form has no place for it and the
            // reader would refuse a third value.
            if (e.touch && e.kind != InputEvent::Kind::Move) out += ", \"touch\"";
            break;
        case InputEvent::Kind::Screen:
            out += ", " + std::to_string(int(e.at.x)) + ", " + std::to_string(int(e.at.y));
            break;
        case InputEvent::Kind::Back:
            out += e.down ? ", true" : ", false";
            break;
        case InputEvent::Kind::Steer:
            out += ", " + std::to_string(e.steer);
            break;
        case InputEvent::Kind::Video:
            out += ", \"" + std::string(adResultName(e.video)) + "\"";
            break;
        case InputEvent::Kind::Leave:
        case InputEvent::Kind::Cancel:
            break;
    }
    return out + "]";
}

// --- values of the store ----------------------------------------------------------------------

json prefJson(const PrefValue& v) {
    // The type of a stored value shows only in its spelling, so 2 as an int stays "2" and 2 as a
    // float becomes "2.0". Going through the float's own shortest decimal keeps 0.1 from being
    // written with the long tail of its double value. The value must be finite, which prefsText()
    // sees to.
    if (v.type == PrefValue::Type::Int) return v.i;
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v.f).ptr;
    std::string s(text, end);
    // A float key is written with a fraction or an exponent, so it reads back as a float.
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return json::parse(s);
}

// Picks the type by the spelling that prefJson() wrote: 3 is an int, 3.0 a float. Both are held to
// the range of the 32-bit type before the cast, so an oversized number is an error and not a
// changed value.
std::vector<PrefsEntry> parsePrefs(const json& j, const std::string& path) {
    if (!j.is_object()) expected(j, path, "an object of keys and values");
    std::vector<PrefsEntry> out;
    for (const auto& [key, value] : j.items()) {
        const std::string at = childPointer(path, key);
        if (key.empty()) fail(at, "a key name may not be empty");
        if (value.is_number_integer())
            out.emplace_back(key, PrefValue::ofInt(static_cast<std::int32_t>(
                                      whole(value, at, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()))));
        else if (value.is_number_float())
            out.emplace_back(key, PrefValue::ofFloat(static_cast<float>(
                                      number(value, at, -std::numeric_limits<float>::max(),
                                             std::numeric_limits<float>::max()))));
        else
            expected(value, at, "a number");
    }
    return out;
}

// Returns the members without the braces, so callers can place them in an object of their own.
// `prefix` is "prefs." within a check, where the keys stand beside "level", and empty for the
// store at the start.
std::string prefsText(const std::vector<PrefsEntry>& entries, std::string_view prefix) {
    std::string out;
    for (const auto& [key, value] : entries) {
        // A value JSON cannot hold (NaN, infinity) stays out: a replay starts without it.
        if (value.type == PrefValue::Type::Float && !std::isfinite(value.f)) continue;
        if (!out.empty()) out += ", ";
        out += json(std::string(prefix) + key).dump() + ": " + prefJson(value).dump();
    }
    return out;
}

// --- the start of a recording -----------------------------------------------------------------

Resume parseResumeOrThrow(const json& j, const std::string& path) {
    // Each of these keys is required through member() below, so a clock left out is an error and
    // does not quietly start from its default.
    onlyKeys(j, path,
             {"time", "unscaledTime", "deltaTime", "unscaledDeltaTime", "timeScale", "frameCount",
              "levelLoads", "pointer", "steer"});
    Resume r;
    const auto at = [&](std::string_view k) { return childPointer(path, k); };
    constexpr double kCenturies = 1e10;
    r.clock.time = number(member(j, "time", path), at("time"), 0, kCenturies);
    r.clock.unscaledTime =
        number(member(j, "unscaledTime", path), at("unscaledTime"), 0, kCenturies);
    r.clock.deltaTime =
        static_cast<float>(number(member(j, "deltaTime", path), at("deltaTime"), 0, 1e6));
    r.clock.unscaledDeltaTime = static_cast<float>(
        number(member(j, "unscaledDeltaTime", path), at("unscaledDeltaTime"), 0, 1));
    r.clock.timeScale =
        static_cast<float>(number(member(j, "timeScale", path), at("timeScale"), 0, 1e6));
    // The limit is that of the signed type, as whole() reads and returns signed values.
    r.clock.frameCount =
        static_cast<std::uint64_t>(whole(member(j, "frameCount", path), at("frameCount"), 0,
                                         std::numeric_limits<std::int64_t>::max()));
    r.levelLoads = static_cast<std::uint64_t>(whole(member(j, "levelLoads", path), at("levelLoads"),
                                                    0, std::numeric_limits<std::int32_t>::max()));
    const json& p = member(j, "pointer", path);
    if (!p.is_array() || p.size() != 2) expected(p, at("pointer"), "a position [x, y]");
    r.pointer = {pixel(p[0], childPointer(at("pointer"), 0)),
                 pixel(p[1], childPointer(at("pointer"), 1))};
    r.steer = static_cast<int>(whole(member(j, "steer", path), at("steer"), -1, 1));
    return r;
}

std::string resumeText(const Resume& r) {
    // ordered_json keeps the keys in the order given here. The pointer's inner braces hold two
    // numbers and no name, so the library makes an array of them, as parseResumeOrThrow() expects.
    nlohmann::ordered_json j{
        {"time", r.clock.time},
        {"unscaledTime", r.clock.unscaledTime},
        {"deltaTime", r.clock.deltaTime},
        {"unscaledDeltaTime", r.clock.unscaledDeltaTime},
        {"timeScale", r.clock.timeScale},
        {"frameCount", r.clock.frameCount},
        {"levelLoads", r.levelLoads},
        {"pointer", {r.pointer.x, r.pointer.y}},
        {"steer", r.steer},
    };
    return j.dump();
}

InputChunk parseChunkOrThrow(const json& j, const std::string& path) {
    onlyKeys(j, path, {"dt", "events"});
    InputChunk chunk;
    // The steps are read before the events, because their number is the limit for the events'
    // frames.
    chunk.frameMilliseconds = parseSteps(member(j, "dt", path), childPointer(path, "dt"));
    // The key may be missing, as chunkText() leaves it out for a stretch without input.
    if (j.contains("events")) {
        const json& events = j.at("events");
        const std::string at = childPointer(path, "events");
        if (!events.is_array()) expected(events, at, "an array of events");
        std::uint64_t last = 0;
        for (std::size_t i = 0; i < events.size(); ++i) {
            chunk.events.push_back(
                parseEvent(events[i], childPointer(at, i), chunk.frameMilliseconds.size(), last));
            // Handed to the next call as the earliest frame allowed, which keeps the frames
            // ascending.
            last = chunk.events.back().frame;
        }
    }
    return chunk;
}

Vec2 parseScreenOrThrow(const json& j, const std::string& path) {
    if (!j.is_array() || j.size() != 2) expected(j, path, "a screen size [width, height]");
    return {static_cast<float>(whole(j[0], childPointer(path, 0), 1, 16384)),
            static_cast<float>(whole(j[1], childPointer(path, 1), 1, 16384))};
}

std::string parseRecordedOrThrow(const json& j, const std::string& path) {
    onlyKeys(j, path, {"by", "version"});
    const json& by = member(j, "by", path);
    if (!by.is_string() || by.get_ref<const std::string&>().empty() ||
        by.get_ref<const std::string&>().size() > 40)
        expected(by, childPointer(path, "by"), "the name of a front end");
    // Called only for its check: with the same minimum and maximum, it accepts no version but the
    // current one. Raising kFormatVersion thus refuses the recordings written before.
    whole(member(j, "version", path), childPointer(path, "version"), kFormatVersion,
          kFormatVersion);
    return by.get<std::string>();
}

// Runs a throwing reader for the public functions: its result on success, nullopt with `error`
// filled on Bad. `error` is left as it was on success, so callers must look at the result and not
// at `error`. Other exceptions pass through.
template <class F>
auto guarded(F&& f, FormError& error) -> std::optional<decltype(f())> {
    try {
        return f();
    } catch (const Bad& b) {
        error = b.error;
        return std::nullopt;
    }
}

// --- the whole file ---------------------------------------------------------------------------

void readDevice(Recording& r, const json& j, const std::string& path) {
    onlyKeys(j, path, {"language", "screen"});
    const json& name = member(j, "language", path);
    const auto language = name.is_string() ? deviceLanguage(name.get<std::string>()) : std::nullopt;
    if (!language) expected(name, childPointer(path, "language"), "a language name");
    r.language = *language;
    r.screen = parseScreenOrThrow(member(j, "screen", path), childPointer(path, "screen"));
}

// A recorder's checks: the level, and at the end every key of the store.
void readCheck(Recording& r, const json& j, const std::string& path) {
    // The text gives a check no frame number. Its place among the steps says it: the frames of the
    // input steps read so far.
    Checkpoint c;
    c.afterFrame = r.frames();
    // -1 marks the level as not yet found; the keys come in any order, so this is tested after the
    // loop.
    c.level = -1;
    for (const auto& [key, value] : j.items()) {
        const std::string at = childPointer(path, key);
        if (key == "level")
            c.level = static_cast<int>(whole(value, at, 0, 99));
        else if (key.starts_with("prefs.") && key.size() > 6)
            c.prefs.push_back(parsePrefs(json{{key.substr(6), value}}, path).front());
        else if (key != "tolerance")
            fail(at, "a recording checks only level and prefs.KEY");
    }
    if (c.level < 0) fail(path, "a recording's check names the level");
    r.checks.push_back(std::move(c));
}

// Appends the input steps to one run of frames and gives each expect step the frame it stands at.
// A step is an object with exactly one key, so "input" and "expect" cannot share one.
void readSteps(Recording& r, const json& steps, const std::string& path) {
    if (!steps.is_array()) expected(steps, path, "an array of steps");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string at = childPointer(path, i);
        const json& step = steps[i];
        if (!step.is_object() || step.size() != 1 ||
            !(step.contains("input") || step.contains("expect")))
            expected(step, at, "an input or an expect step");
        if (step.contains("expect")) {
            readCheck(r, step.at("expect"), childPointer(at, "expect"));
            continue;
        }
        InputChunk chunk = parseChunkOrThrow(step.at("input"), childPointer(at, "input"));
        // Taken before the chunk's frames are added, as it is the offset for its events: after a
        // first chunk of 10 frames, frame 2 of the second is frame 12 of the recording.
        const std::uint64_t from = r.frames();
        // parseSteps() limits a single chunk; this limits their sum.
        if (from + chunk.frameMilliseconds.size() > kMaxRecordedFrames)
            fail(at, "more than " + std::to_string(kMaxRecordedFrames) + " frames");
        for (auto& e : chunk.events) {
            e.frame += from;
            r.events.push_back(e);
        }
        r.frameMilliseconds.insert(r.frameMilliseconds.end(), chunk.frameMilliseconds.begin(),
                                   chunk.frameMilliseconds.end());
    }
    if (r.frameMilliseconds.empty()) fail(path, "a recording has at least one input step");
}

Recording readRoot(const json& root) {
    onlyKeys(root, "", {"recorded", "seed", "level", "device", "start", "prefs", "steps"});
    Recording r;
    r.by = parseRecordedOrThrow(member(root, "recorded", ""), "/recorded");
    r.seed = static_cast<std::uint64_t>(
        whole(member(root, "seed", ""), "/seed", 0, std::numeric_limits<std::int64_t>::max()));
    r.level = static_cast<int>(whole(member(root, "level", ""), "/level", 0, 99));
    readDevice(r, member(root, "device", ""), "/device");
    // "start" is there only for a recording that begins mid-session, and "prefs" only if the store
    // had values, so both may be missing.
    if (root.contains("start")) r.resume = parseResumeOrThrow(root.at("start"), "/start");
    if (root.contains("prefs")) r.prefs = parsePrefs(root.at("prefs"), "/prefs");
    readSteps(r, member(root, "steps", ""), "/steps");
    return r;
}

// A float key made natively matches only its very value. The browser's maths library may round
// a float's last bit differently from the native one, so a browser recording's floats match within
// a few of those bits; its ints (money, coins, records) stay exact either way.
std::string checkText(const Checkpoint& c, const std::string& by) {
    // A check without store values gives only the level and needs no tolerance.
    std::string out = "{\"expect\": {\"level\": " + std::to_string(c.level);
    const char* tolerance = by == "browser" ? "0.0001" : "0";
    if (!c.prefs.empty())
        out += ", " + prefsText(c.prefs, "prefs.") + ", \"tolerance\": " + tolerance;
    return out + "}}";
}

// Writes one input step for the frames from `from` up to but not including `to`. `nextEvent` is
// the caller's place in the event list and moves past the events written, so successive calls must
// cover successive ranges, and the events must be sorted by frame.
std::string chunkText(const Recording& r, std::uint64_t from, std::uint64_t to,
                      std::size_t& nextEvent) {
    std::string out =
        "  {\"input\": {\"dt\": \"" + writeSteps(r.frameMilliseconds, from, to) + "\"";
    std::string events;
    for (; nextEvent < r.events.size() && r.events[nextEvent].frame < to; ++nextEvent)
        events += std::string(events.empty() ? "\n" : ",\n") + "    " +
                  writeEvent(r.events[nextEvent], from);
    if (!events.empty()) out += ", \"events\": [" + events + "\n  ]";
    return out + "}}";
}

}  // namespace

std::optional<SystemLanguage> deviceLanguage(std::string_view name) {
    // The name for Unknown is accepted by its own test, so a device without a known language can
    // be written and read back.
    if (name == languageName(SystemLanguage::Unknown)) return SystemLanguage::Unknown;
    return languageNamed(name);
}

// The result is the (loads + 1)-th output of a splitmix64 generator started at `seed`, reached in
// one multiplication instead of by stepping. The + 1 matters for seed 0: without it the first
// opening would mix 0, which stays 0. The arithmetic relies on unsigned wrapping, and changing a
// constant would give existing recordings other courses.
std::uint64_t visitSeed(std::uint64_t seed, std::uint64_t loads) {
    // splitmix64: neighbouring visits get unrelated courses.
    std::uint64_t z = seed + (loads + 1) * 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

Vec2 snapToEighth(Vec2 p) {
    // 10.3 becomes 82.4 eighths, rounds to 82 and gives 10.25. NaN and infinity become 0, as JSON
    // has no way to write them.
    const auto snap = [](float v) { return std::isfinite(v) ? std::round(v * 8) / 8 : 0.0f; };
    return {snap(p.x), snap(p.y)};
}

// The public readers take `path` as the place of `j` within the larger document, so that `error`
// names the full position.
std::optional<InputChunk> parseInputChunk(const json& j, const std::string& path,
                                          FormError& error) {
    return guarded([&] { return parseChunkOrThrow(j, path); }, error);
}

std::optional<Resume> parseResume(const json& j, const std::string& path, FormError& error) {
    return guarded([&] { return parseResumeOrThrow(j, path); }, error);
}

std::optional<std::string> parseRecorded(const json& j, const std::string& path, FormError& error) {
    return guarded([&] { return parseRecordedOrThrow(j, path); }, error);
}

std::optional<Vec2> parseScreen(const json& j, const std::string& path, FormError& error) {
    return guarded([&] { return parseScreenOrThrow(j, path); }, error);
}

// Needs the checks in ascending order of frames. Checks after frames 120 and 300 of a 300-frame
// recording give the input of frames 0 to 119, a check, the input of 120 to 299 and the last
// check.
std::string toScenarioText(const Recording& r) {
    std::string out = "{\"recorded\": {\"by\": " + json(r.by).dump() +
                      ", \"version\": " + std::to_string(kFormatVersion) + "},\n";
    out +=
        " \"seed\": " + std::to_string(r.seed) + ", \"level\": " + std::to_string(r.level) + ",\n";
    out += " \"device\": {\"language\": " + json(std::string(languageName(r.language))).dump() +
           ", \"screen\": [" + std::to_string(int(r.screen.x)) + ", " +
           std::to_string(int(r.screen.y)) + "]},\n";
    if (r.resume) out += " \"start\": " + resumeText(*r.resume) + ",\n";
    if (!r.prefs.empty()) out += " \"prefs\": {" + prefsText(r.prefs, "") + "},\n";
    out += " \"steps\": [\n";
    std::uint64_t from = 0;
    std::size_t nextEvent = 0;
    bool first = true;
    for (const Checkpoint& c : r.checks) {
        // Skipped when two checks share a frame or one stands at frame 0: an input step without
        // frames could not be read back.
        if (c.afterFrame > from) {
            out += std::string(first ? "" : ",\n") + chunkText(r, from, c.afterFrame, nextEvent);
            first = false;
            from = c.afterFrame;
        }
        out += std::string(first ? "" : ",\n") + "  " + checkText(c, r.by);
        first = false;
    }
    // Frames after the last check still need an input step. A recorder's own recordings end with a
    // check, so this serves recordings that do not.
    if (from < r.frames())
        out += std::string(first ? "" : ",\n") + chunkText(r, from, r.frames(), nextEvent);
    return out + "\n ]\n}\n";
}

RecordingRead readRecording(std::string_view text, std::string_view fileName) {
    platform::levelfile::Diagnostics diagnostics;
    // Text that is not JSON fails here with the parser's diagnostics; JSON of the wrong form fails
    // below with the path and message from Bad.
    const auto root = platform::levelfile::parseJson(text, {diagnostics, std::string(fileName)});
    if (!root) return {std::nullopt, diagnostics.text()};
    try {
        return {readRoot(*root), {}};
    } catch (const Bad& b) {
        return {std::nullopt, std::string(fileName) + ": " +
                                  (b.error.path.empty() ? "/" : b.error.path) + ": " +
                                  b.error.message};
    }
}

}  // namespace platform::replay
