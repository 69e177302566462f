/*
 * Turns the JSON text of a headless scenario into checked Scenario values: one for a plain file,
 * or one per row when the root has "cases". loadScenario reads the file and hands the text to
 * parseScenario, which walks the JSON from parseRoot through parseTopKey and parseSteps down to
 * small readers for single values. The readers carry the JSON pointer of the value they look at,
 * and the first fault throws a Problem that parseScenario words with file name, case and pointer.
 * Two tables, kExpectForms and stepForms(), map key names to kinds, and switches on those kinds
 * read the values. Nothing is run here, so a badly formed step is refused before any frame.
 */
#include "platform/app/headless/scenario.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "platform/app/headless/scenario_table.h"
#include "platform/core/time.h"
#include "platform/levelfile/diagnostics.h"
#include "platform/levelfile/json_text.h"

namespace platform::headless {
namespace {

using nlohmann::json;

// Thrown inside the parser only; parseScenario turns it into the message.
struct Problem {
    // JSON pointer to the faulty value, such as /steps/2/click; empty means the root, which the
    // final message shows as "/".
    std::string path;
    std::string message;
};

using platform::levelfile::childPointer;

// Names a value for the "got ..." half of a message. Objects and arrays are named by type alone,
// so a large one does not flood the text; other values are printed as JSON, and one longer than 60
// bytes is cut to 57 plus "...", again 60 in all.
std::string describe(const json& j) {
    switch (j.type()) {
        case json::value_t::object:
            return "an object";
        case json::value_t::array:
            return "an array";
        case json::value_t::null:
            return "null";
        default: {
            std::string text = j.dump();
            return text.size() > 60 ? text.substr(0, 57) + "..." : text;
        }
    }
}

// [[noreturn]] is what lets functions such as expectation() and pointerKind() end in a failure
// without a return statement.
[[noreturn]] void fail(const std::string& path, std::string message) {
    throw Problem{path, std::move(message)};
}

// `what` completes the sentence "expected ..., got ...", so it is passed as a noun phrase: "true
// or false" against the number 1 reads "expected true or false, got 1".
[[noreturn]] void expected(const json& j, const std::string& path, std::string_view what) {
    fail(path, "expected " + std::string(what) + ", got " + describe(j));
}

// Both bounds are inclusive. `max` must not be negative, because it is cast to unsigned for the
// comparison with large values.
std::int64_t integer(const json& j, const std::string& path, std::int64_t min, std::int64_t max) {
    const std::string range =
        "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    // True for signed and unsigned integers but not for 3.0, which the JSON library keeps as a
    // float, so a count written with a fraction is refused even when the fraction is zero.
    if (!j.is_number_integer()) expected(j, path, range);
    // Unsigned JSON numbers may lie beyond int64; compare those before converting.
    if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        expected(j, path, range);
    const auto v = j.get<std::int64_t>();
    if (v < min || v > max) expected(j, path, range);
    return v;
}

// Integers are accepted too, so 3 reads as 3.0. A caller with a narrower rule passes its own
// `what`, so that a wrong type and a wrong range give the same wording.
double number(const json& j, const std::string& path, std::string_view what = "a number") {
    if (!j.is_number()) expected(j, path, what);
    return j.get<double>();  // the parser accepts no NaN or infinity
}

double nonNegative(const json& j, const std::string& path) {
    const double v = number(j, path, "a number of at least 0");
    if (v < 0) expected(j, path, "a number of at least 0");
    return v;
}

// The most game time the step's frames can add up to: each frame at most its real cap times the
// largest time scale. Beyond that the step could only run out of frames.
double reachableGameSeconds(const json& j, const std::string& path) {
    // Worked out in double, since the product goes far beyond float's range. Float's maximum
    // stands for the largest time scale because timeScale steps are read through singleFloat.
    constexpr double kMostReachable = static_cast<double>(kMaxStepFrames) *
                                      platform::Time::kMaxFrameSeconds *
                                      std::numeric_limits<float>::max();
    const double v = nonNegative(j, path);
    if (v > kMostReachable)
        expected(j, path,
                 "a number of game seconds that " + std::to_string(kMaxStepFrames) +
                     " frames can reach");
    return v;
}

// The range is tested while the value is still a double: converting one that float cannot hold,
// such as 1e39, is undefined behaviour.
float singleFloat(const json& j, const std::string& path) {
    const double v = number(j, path);
    if (std::fabs(v) > std::numeric_limits<float>::max())
        expected(j, path, "a number within float range");
    return static_cast<float>(v);
}

bool boolean(const json& j, const std::string& path) {
    if (!j.is_boolean()) expected(j, path, "true or false");
    return j.get<bool>();
}

// An empty text is refused like a wrong type. The result refers into `j` and is not a copy, so it
// must not outlive that JSON value.
const std::string& string(const json& j, const std::string& path,
                          std::string_view what = "a text") {
    if (!j.is_string() || j.get_ref<const std::string&>().empty()) expected(j, path, what);
    return j.get_ref<const std::string&>();
}

const json& object(const json& j, const std::string& path) {
    if (!j.is_object()) expected(j, path, "an object");
    return j;
}

// parseSelector gives either a Selector or the reason it could not read one. The reason is
// reported at the JSON value's own pointer.
Selector selector(const json& j, const std::string& path) {
    auto parsed = parseSelector(string(j, path, "a selector (a text)"));
    if (auto* why = std::get_if<std::string>(&parsed)) fail(path, "bad selector: " + *why);
    return std::get<Selector>(std::move(parsed));
}

// A JSON integer writes an int; a number with a fraction or an exponent writes a float.
PrefValue prefValue(const json& j, const std::string& path) {
    // An integer outside the 32-bit range is an error and does not fall through to float: 5 writes
    // an int, 5.0 a float, and 3000000000 is refused.
    if (j.is_number_integer())
        return PrefValue::ofInt(
            static_cast<std::int32_t>(integer(j, path, std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max())));
    if (!j.is_number_float()) expected(j, path, "a number");
    return PrefValue::ofFloat(singleFloat(j, path));
}

// Used both for the top-level "prefs" and for "set" steps. The JSON object hands out its keys in
// sorted order, so the entries follow that order and not the order in the file.
std::vector<PrefsEntry> prefsWrites(const json& j, const std::string& path) {
    object(j, path);
    if (j.empty()) fail(path, "expected at least one key to write");
    std::vector<PrefsEntry> out;
    for (const auto& [key, value] : j.items()) {
        if (key.empty()) fail(path, "a key name may not be empty");
        out.emplace_back(key, prefValue(value, childPointer(path, key)));
    }
    return out;
}

// `given` tells an empty object from {"ready": true}; without it {} would pass silently with the
// starting value true.
bool adsReady(const json& j, const std::string& path) {
    object(j, path);
    bool ready = true;
    bool given = false;
    for (const auto& [key, value] : j.items()) {
        if (key != "ready")
            fail(childPointer(path, key), "unknown key; \"ads\" takes only \"ready\"");
        ready = boolean(value, childPointer(path, key));
        given = true;
    }
    if (!given) fail(path, "expected {\"ready\": true} or {\"ready\": false}");
    return ready;
}

// --- expect ---------------------------------------------------------------------------------

struct ExpectForm {
    std::string_view key;  // a whole key, or a prefix ending in '.' or ':'
    Expectation::Kind kind;
};

// Keys are matched against this table from top to bottom; no entry is a prefix of another, so the
// order does not affect the result. A new kind also needs a case in checkExpectedValue and a
// mention in the message at the end of expectation().
constexpr ExpectForm kExpectForms[] = {
    {"level", Expectation::Kind::Level},
    {"timeScale", Expectation::Kind::TimeScale},
    {"fov", Expectation::Kind::Fov},
    {"logContains", Expectation::Kind::LogContains},
    {"prefs.", Expectation::Kind::Prefs},
    {"active:", Expectation::Kind::Active},
    {"exists:", Expectation::Kind::Exists},
    {"text:", Expectation::Kind::Text},
    {"interactable:", Expectation::Kind::Interactable},
    {"enabled:", Expectation::Kind::Enabled},
    {"position:", Expectation::Kind::Position},
};

// Checks that the expected value has a type its kind can be compared with, so a check that could
// not hold fails at parse time. The results of integer(), number() and the others are dropped;
// they are called for the errors they throw.
void checkExpectedValue(const Expectation& e, const std::string& path) {
    const json& v = e.expected;
    switch (e.kind) {
        case Expectation::Kind::Level:
            integer(v, path, 0, kMaxLevelIndex);
            break;
        case Expectation::Kind::TimeScale:
        case Expectation::Kind::Fov:
            number(v, path);
            break;
        case Expectation::Kind::Prefs:
            // null is allowed beside a number here, though prefValue itself refuses it.
            if (!v.is_null()) prefValue(v, path);
            break;
        case Expectation::Kind::Active:
        case Expectation::Kind::Exists:
        case Expectation::Kind::Interactable:
        case Expectation::Kind::Enabled:
            boolean(v, path);
            break;
        case Expectation::Kind::Text:
            // An empty text is a valid expectation here, so this does not go through string(),
            // which would refuse it.
            if (!v.is_string()) expected(v, path, "a text");
            break;
        case Expectation::Kind::LogContains:
            // string() refuses an empty text, which would be found in any log and so prove
            // nothing.
            string(v, path, "a text to look for");
            break;
        case Expectation::Kind::Position:
            // The size is settled before the loop below indexes the three elements.
            if (!v.is_array() || v.size() != 3) expected(v, path, "a position [x, y, z]");
            for (std::size_t i = 0; i < 3; ++i) number(v[i], childPointer(path, i));
            break;
    }
}

// Splits a check's key into its form and the rest. "prefs.Coins" matches "prefs." and gives the
// prefs key "Coins"; "text:Title" matches "text:" and gives a selector parsed from "Title";
// "level" has to match whole and leaves nothing over.
Expectation expectation(const std::string& key, const json& value, const std::string& path) {
    for (const auto& form : kExpectForms) {
        // The last character of the table key decides how it is matched: '.' or ':' marks a
        // prefix, anything else a whole key.
        const bool prefix = form.key.back() == '.' || form.key.back() == ':';
        if (prefix ? !key.starts_with(form.key) : key != form.key) continue;
        Expectation e;
        e.kind = form.kind;
        e.key = key;
        e.expected = value;
        const std::string rest = key.substr(form.key.size());
        if (form.kind == Expectation::Kind::Prefs) {
            if (rest.empty()) fail(path, "expected a key name after \"prefs.\"");
            e.prefsKey = rest;
        } else if (prefix) {
            auto parsed = parseSelector(rest);
            if (auto* why = std::get_if<std::string>(&parsed)) fail(path, "bad selector: " + *why);
            e.selector = std::get<Selector>(std::move(parsed));
        }
        checkExpectedValue(e, path);
        return e;
    }
    // Reached when no form matched. "tolerance" is listed although the table lacks it, because
    // parseExpect takes that key out before calling here.
    fail(path,
         "unknown check; expected level, timeScale, fov, logContains, tolerance, prefs.KEY, "
         "active:SEL, exists:SEL, text:SEL, interactable:SEL, enabled:SEL or position:SEL");
}

void parseExpect(Step& step, const json& j, const std::string& path) {
    object(j, path);
    for (const auto& [key, value] : j.items()) {
        const std::string at = childPointer(path, key);
        // The tolerance belongs to the whole step, not to one check, and it may stand anywhere
        // among the keys.
        if (key == "tolerance")
            step.tolerance = nonNegative(value, at);
        else
            step.expectations.push_back(expectation(key, value, at));
    }
    // {"tolerance": 0.1} alone ends here: it sets a margin but checks nothing.
    if (step.expectations.empty()) fail(path, "expected at least one check");
}

// --- steps ----------------------------------------------------------------------------------

struct StepForm {
    std::string_view key;
    Step::Kind kind;
    // Further keys the step may carry. Being listed makes a key allowed, not required; the code
    // that reads the step's value asks for those it needs.
    std::vector<std::string_view> companions;
};

// Built once, on the first call, and kept until the program ends, so the pointers and references
// that formOf and stepForm hand out stay valid.
const std::vector<StepForm>& stepForms() {
    static const std::vector<StepForm> forms = {
        {"frames", Step::Kind::Frames, {}},
        {"seconds", Step::Kind::Seconds, {}},
        {"gameSeconds", Step::Kind::GameSeconds, {}},
        {"click", Step::Kind::Click, {}},
        {"back", Step::Kind::Back, {}},
        {"slider", Step::Kind::Slider, {"value"}},
        {"drag", Step::Kind::Drag, {"dx", "dy", "frames"}},
        {"pointer", Step::Kind::Pointer, {"on"}},
        {"contact", Step::Kind::Contact, {"with", "withTag"}},
        {"set", Step::Kind::Set, {}},
        {"timeScale", Step::Kind::TimeScale, {}},
        {"ads", Step::Kind::Ads, {}},
        {"ad", Step::Kind::Ad, {}},
        {"expect", Step::Kind::Expect, {}},
        {"input", Step::Kind::Input, {}},
    };
    return forms;
}

std::string stepList() {
    std::string out;
    for (const auto& f : stepForms()) out.append(out.empty() ? "" : ", ").append(f.key);
    return out;
}

// Null when the key starts no step; it may still be a companion of one.
const StepForm* formOf(std::string_view key) {
    for (const auto& f : stepForms())
        if (f.key == key) return &f;
    return nullptr;
}

// Looks through the companions of all forms, not of one step, so a misplaced companion gets past
// stepForm and is then named by checkCompanions with the step that does not take it.
bool isCompanion(std::string_view key) {
    for (const auto& f : stepForms())
        for (auto c : f.companions)
            if (c == key) return true;
    return false;
}

// Which step this is: its one main key ("frames" is a main key, and also the length of a drag).
const StepForm& stepForm(const json& j, const std::string& path) {
    // Comes first because {"drag": ..., "frames": 10} holds two main keys, and the loop below
    // would report them as two steps in one. A drag combined with another main key, such as
    // "click", is still caught by checkCompanions.
    if (j.contains("drag")) return *formOf("drag");
    const StepForm* found = nullptr;
    for (const auto& [key, value] : j.items()) {
        const StepForm* form = formOf(key);
        if (!form && !isCompanion(key))
            fail(childPointer(path, key), "unknown step; a step is one of: " + stepList());
        if (!form) continue;
        if (found)
            fail(path, "a step does one thing; found both \"" + std::string(found->key) +
                           "\" and \"" + key + "\"");
        found = form;
    }
    // Reached by an empty object and by one with companions alone, such as {"value": 1}.
    if (!found) fail(path, "expected one of: " + stepList());
    return *found;
}

// Expects the form that stepForm chose. {"click": "A", "value": 1} passes stepForm, since "value"
// belongs to sliders, and fails here.
void checkCompanions(const json& j, const StepForm& form, const std::string& path) {
    for (const auto& [key, value] : j.items()) {
        if (key == form.key) continue;
        bool allowed = false;
        for (auto c : form.companions) allowed = allowed || c == key;
        if (!allowed)
            fail(childPointer(path, key),
                 "a " + std::string(form.key) + " step takes no \"" + key + "\"");
    }
}

// Reports a missing key at the step's own pointer, as the key has no place to point at. The result
// refers into `j`.
const json& required(const json& j, std::string_view key, const std::string& path,
                     std::string_view stepKey) {
    if (!j.contains(key))
        fail(path, "a " + std::string(stepKey) + " step needs \"" + std::string(key) + "\"");
    return j.at(key);
}

UiEvent::Kind pointerKind(const json& j, const std::string& path) {
    static const std::map<std::string, UiEvent::Kind, std::less<>> kinds = {
        {"down", UiEvent::Kind::PointerDown},
        {"up", UiEvent::Kind::PointerUp},
        {"enter", UiEvent::Kind::PointerEnter},
        {"exit", UiEvent::Kind::PointerExit},
    };
    // A value that is no string and a string that is no known name both fall through to the same
    // message.
    if (j.is_string())
        if (auto it = kinds.find(j.get_ref<const std::string&>()); it != kinds.end())
            return it->second;
    expected(j, path, "\"down\", \"up\", \"enter\" or \"exit\"");
}

// "contact" itself is known to be there: it is the main key that led to this case.
void parseContact(Step& step, const json& j, const std::string& path) {
    step.target = selector(j.at("contact"), childPointer(path, "contact"));
    const bool with = j.contains("with");
    const bool withTag = j.contains("withTag");
    // Equal flags mean both keys or neither; exactly one has to name the other side of the
    // contact.
    if (with == withTag) fail(path, "a contact step needs either \"with\" or \"withTag\"");
    if (with)
        step.other = selector(j.at("with"), childPointer(path, "with"));
    else
        step.tag = string(j.at("withTag"), childPointer(path, "withTag"), "a tag");
}

void parseDrag(Step& step, const json& j, const std::string& path) {
    step.target = selector(j.at("drag"), childPointer(path, "drag"));
    // A drag needs at least one frame, while a plain "frames" step may ask for 0.
    step.frames = integer(required(j, "frames", path, "drag"), childPointer(path, "frames"), 1,
                          kMaxStepFrames);
    // Each of dx and dy may be left out, and that part of the delta then keeps the value a new
    // Step has.
    if (j.contains("dx")) step.delta.x = singleFloat(j.at("dx"), childPointer(path, "dx"));
    if (j.contains("dy")) step.delta.y = singleFloat(j.at("dy"), childPointer(path, "dy"));
}

// Reads the main key's value and the companions into the fields its kind uses. step.kind and
// step.name must be set beforehand: the name is the key looked up here, and the kind picks the
// case.
void parseStepValue(Step& step, const json& j, const std::string& path) {
    const std::string at = childPointer(path, step.name);
    const json& v = j.at(step.name);
    switch (step.kind) {
        case Step::Kind::Frames:
            step.frames = integer(v, at, 0, kMaxStepFrames);
            break;
        case Step::Kind::Seconds:
            step.seconds = nonNegative(v, at);
            break;
        case Step::Kind::GameSeconds:
            step.seconds = reachableGameSeconds(v, at);
            break;
        case Step::Kind::Click:
            step.target = selector(v, at);
            break;
        case Step::Kind::Back:
            // The step has no other setting, so {"back": false} is refused instead of being taken
            // as a step that does nothing.
            if (!v.is_boolean() || !v.get<bool>()) expected(v, at, "true");
            break;
        case Step::Kind::Slider:
            step.target = selector(v, at);
            step.value =
                singleFloat(required(j, "value", path, "slider"), childPointer(path, "value"));
            break;
        case Step::Kind::Drag:
            parseDrag(step, j, path);
            break;
        case Step::Kind::Pointer:
            step.pointer = pointerKind(v, at);
            step.target = selector(required(j, "on", path, "pointer"), childPointer(path, "on"));
            break;
        case Step::Kind::Contact:
            parseContact(step, j, path);
            break;
        case Step::Kind::Set:
            step.writes = prefsWrites(v, at);
            break;
        case Step::Kind::TimeScale:
            step.value = singleFloat(v, at);
            if (step.value < 0) expected(v, at, "a number of at least 0");
            break;
        case Step::Kind::Ads:
            step.ready = adsReady(v, at);
            break;
        case Step::Kind::Ad: {
            // A value that is no string becomes nullopt, so a wrong type and an unknown name end
            // in the same message.
            const auto result =
                v.is_string() ? parseAdResult(v.get_ref<const std::string&>()) : std::nullopt;
            if (!result) expected(v, at, "\"Finished\", \"Skipped\" or \"Failed\"");
            step.ad = *result;
            break;
        }
        case Step::Kind::Expect:
            parseExpect(step, v, at);
            break;
        case Step::Kind::Input: {
            // The replay parsers report through a FormError instead of throwing; it is turned into
            // a Problem here so that parseScenario has one kind of failure to word.
            replay::FormError error;
            auto chunk = replay::parseInputChunk(v, at, error);
            if (!chunk) fail(error.path, error.message);
            step.input = std::move(*chunk);
            break;
        }
    }
}

// The order matters: stepForm settles what the step is, checkCompanions clears out foreign keys,
// and parseStepValue then reads the value, relying on the kind and name set just before.
Step parseStep(const json& j, const std::string& path, std::size_t index) {
    if (!j.is_object()) expected(j, path, "a step (an object)");
    const StepForm& form = stepForm(j, path);
    checkCompanions(j, form, path);
    Step step;
    step.kind = form.kind;
    step.name = std::string(form.key);
    step.index = index;
    step.place = path;
    parseStepValue(step, j, path);
    return step;
}

// Declared ahead because parseEach and parseSteps call each other, which is how one "each" can
// stand inside another.
void parseSteps(const json& steps, const std::string& path, std::size_t index,
                std::vector<Step>& out);

// {"each": [ITEMS], "as": "NAME", "steps": [...]}: the steps once for each item, with "$NAME"
// and "${NAME}" standing for it.
void parseEach(const json& j, const std::string& path, std::size_t index, std::vector<Step>& out) {
    for (const auto& [key, value] : j.items())
        if (key != "each" && key != "as" && key != "steps")
            fail(childPointer(path, key), "an each step takes \"each\", \"as\" and \"steps\"");
    // Present for sure: parseSteps comes here for objects that contain "each".
    const json& items = j.at("each");
    if (!items.is_array()) expected(items, childPointer(path, "each"), "an array of items");
    const std::string& name = string(required(j, "as", path, "each"), childPointer(path, "as"),
                                     "the name its steps call each item by");
    const json& steps = required(j, "steps", path, "each");
    // With "as": "B", items ["Play", "Shop"] and the one step {"click": "$B"}, this appends a
    // click on Play and then one on Shop. An empty array appends nothing, and its steps are then
    // not checked either.
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::set<std::string> used;
        json filled;
        try {
            filled = fillPlaceholders(steps, {{name, items[i]}}, childPointer(path, "steps"), used);
        } catch (const TableError& e) {
            // Passed on as a Problem, which parseScenario catches around parseRoot for plain files
            // and table rows alike; as a TableError it would escape from a plain file and lose the
            // case name in a table.
            fail(e.path, e.message);
        }
        // Each item's steps are parsed under the same pointer, so places refer to the steps as
        // written in the file, not to the expanded list.
        parseSteps(filled, childPointer(path, "steps"), index, out);
    }
}

void parseSteps(const json& steps, const std::string& path, std::size_t index,
                std::vector<Step>& out) {
    if (!steps.is_array()) expected(steps, path, "an array of steps");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string at = childPointer(path, i);
        // At the top level a step's index is its position there. Steps inside an "each" keep the
        // index of the top-level entry around them: those from /steps/3/steps/1 carry index 3.
        const std::size_t own = path == "/steps" ? i : index;
        if (steps[i].is_object() && steps[i].contains("each"))
            parseEach(steps[i], at, own, out);
        else
            out.push_back(parseStep(steps[i], at, own));
    }
}

// --- top level ------------------------------------------------------------------------------

std::filesystem::path levelFile(const json& j, const std::string& path) {
    std::filesystem::path file = string(j, path, "a level file path");
    if (file.is_absolute()) fail(path, "the level file must be given relative to the scenario");
    // The comparison is exact, so ".JSON" is refused as well.
    if (file.extension() != ".json") fail(path, "expected a .json level file");
    return file;
}

// "language" is required once "device" is given, while "screen" is optional. checkRecording builds
// on this: a scenario without a language has no "device" at all.
void parseDevice(Scenario& s, const json& j, const std::string& path) {
    if (!j.is_object()) expected(j, path, "an object such as {\"language\": \"German\"}");
    for (const auto& [key, value] : j.items()) {
        const std::string at = childPointer(path, key);
        if (key == "screen") {
            replay::FormError error;
            s.screen = replay::parseScreen(value, at, error);
            if (!s.screen) fail(error.path, error.message);
            continue;
        }
        if (key != "language") fail(at, "unknown key; expected language or screen");
        s.language = replay::deviceLanguage(string(value, at, "a language name"));
        if (!s.language) fail(at, "unknown language; expected a name such as English or German");
    }
    if (!s.language) fail(path, "the key \"language\" is missing");
}

// Runs one of the replay parsers and throws its error as a Problem. `parse` takes the value, its
// pointer and a FormError to fill, and must return an optional-like result that is empty on
// failure.
template <class T, class Parse>
T recordingPart(const json& j, const std::string& path, Parse parse) {
    replay::FormError error;
    auto value = parse(j, path, error);
    if (!value) fail(error.path, error.message);
    return std::move(*value);
}

// Handles one root key by itself. Keys arrive in sorted order, so nothing here may depend on
// another key having been read; rules between keys wait for parseRoot and checkRecording.
void parseTopKey(Scenario& s, const std::string& key, const json& v) {
    const std::string at = childPointer("", key);
    if (key == "level")
        s.level = static_cast<int>(integer(v, at, 0, kMaxLevelIndex));
    else if (key == "levelFile")
        s.levelFile = levelFile(v, at);
    else if (key == "levelIndex")
        s.levelIndex = static_cast<int>(integer(v, at, 0, kMaxLevelIndex));
    else if (key == "seed")
        s.seed =
            static_cast<std::uint64_t>(integer(v, at, 0, std::numeric_limits<std::int64_t>::max()));
    else if (key == "dt") {
        s.dt = number(v, at, "a number of seconds above 0");
        // Zero is refused too: frames of no length would not move time forward.
        if (*s.dt <= 0) expected(v, at, "a number of seconds above 0");
    } else if (key == "prefs")
        s.prefs = prefsWrites(v, at);
    else if (key == "ads")
        s.adsReady = adsReady(v, at);
    else if (key == "device")
        parseDevice(s, v, at);
    else if (key == "recorded")
        s.recordedBy = recordingPart<std::string>(v, at, replay::parseRecorded);
    else if (key == "start")
        s.resume = recordingPart<replay::Resume>(v, at, replay::parseResume);
    else if (key == "steps")
        parseSteps(v, at, 0, s.steps);
    else
        fail(at,
             "unknown key; expected level, levelFile, levelIndex, seed, dt, prefs, ads, device, "
             "recorded, start, steps or cases");
}

// Recorded input replays only the way it was recorded: from a level the game has, on the store
// and the videos the recording gives.
void checkRecording(const Scenario& s, const json& root) {
    // Without "recorded", the parts that make sense only in a recording are refused; with it, the
    // checks below refuse what would change how the recording plays.
    if (!s.recordedBy) {
        if (s.resume) fail("/start", "\"start\" belongs to a recording; there is no \"recorded\"");
        for (std::size_t i = 0; i < s.steps.size(); ++i)
            if (s.steps[i].kind == Step::Kind::Input)
                fail(childPointer("/steps", i),
                     "input steps belong to a recording; there is no \"recorded\"");
        return;
    }
    if (s.levelFile) fail("/levelFile", "a recording opens one of the game's levels");
    if (root.contains("ads")) fail("/ads", "a recording plays with the videos as they were");
    if (root.contains("dt")) fail("/dt", "a recording keeps each frame's own time step");
    // Points at /device because parseDevice already insists on a language, so a missing one means
    // the whole key is missing.
    if (!s.language) fail("/device", "a recording names the device's language");
}

// Reads every key first and compares them afterwards. The checks look at `root` to see which keys
// were written. A scenario with no level or no steps passes here.
Scenario parseRoot(const json& root) {
    if (!root.is_object()) expected(root, "", "a scenario (an object)");
    Scenario s;
    for (const auto& [key, value] : root.items()) parseTopKey(s, key, value);
    if (root.contains("level") && root.contains("levelFile"))
        fail("/level", "give either \"level\" or \"levelFile\", not both");
    if (root.contains("levelIndex") && !root.contains("levelFile"))
        fail("/levelIndex", "\"levelIndex\" places a \"levelFile\"; there is none");
    checkRecording(s, root);
    return s;
}

}  // namespace

ScenarioParse parseScenario(std::string_view text, std::string_view fileName) {
    // The same JSON rules as level files: comments, a size and nesting cap, and no key given twice
    // in one object (a parser would keep only the last, silently losing a step or a check).
    platform::levelfile::Diagnostics diagnostics;
    const auto root = platform::levelfile::parseJson(text, {diagnostics, std::string(fileName)});
    if (!root) return {std::nullopt, {}, diagnostics.text()};
    // Builds lines such as: jump.json (case "high"): /steps/0: expected a number, got null. The
    // case part is left out for a plain scenario.
    const auto message = [&](const std::string& caseName, const std::string& path,
                             const std::string& what) {
        return std::string(fileName) + (caseName.empty() ? "" : " (case \"" + caseName + "\")") +
               ": " + (path.empty() ? "/" : path) + ": " + what;
    };
    // A root that is not an object also takes this path, so that parseRoot gives the usual
    // "expected a scenario" message.
    if (!root->is_object() || !root->contains("cases")) {
        try {
            return {parseRoot(*root), {}, {}};
        } catch (const Problem& p) {
            return {std::nullopt, {}, message("", p.path, p.message)};
        }
    }
    ScenarioParse out;
    try {
        // tableCases throws a TableError for faults in the table itself, caught by the outer
        // handler, while a fault inside one row is caught within the loop, where the row's name is
        // at hand.
        for (auto& row : tableCases(*root)) {
            try {
                out.cases.push_back({row.name, parseRoot(row.scenario)});
            } catch (const Problem& p) {
                // One bad case rejects the whole file; the cases already parsed are dropped with
                // `out`.
                return {std::nullopt, {}, message(row.name, p.path, p.message)};
            }
        }
    } catch (const TableError& e) {
        return {std::nullopt, {}, message(e.caseName, e.path, e.message)};
    }
    return out;
}

ScenarioParse loadScenario(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code form reports a missing or unreadable file as a message instead of an
    // exception. Asking for the size first keeps an oversized file from being read into memory.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return {std::nullopt, {}, file.string() + ": cannot be read (" + ec.message() + ")"};
    if (size > kMaxScenarioBytes) return {std::nullopt, {}, file.string() + ": larger than 16 MiB"};
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a file that could not be opened. An empty file sets the fail flag of `text`, not of
    // `in`, so it goes on to parseScenario, where the JSON parser judges it.
    if (!in) return {std::nullopt, {}, file.string() + ": cannot be read"};
    return parseScenario(text.str(), file.string());
}

}  // namespace platform::headless
