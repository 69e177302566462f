#include "platform/levelfile/json_text.h"

#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace levelfile {
namespace {

constexpr std::size_t kQuoteLimit = 40;

// Raised from inside the parser to stop it at the first structural problem.
struct StructureError : std::runtime_error {
    StructureError(std::string where, const std::string& what)
        : std::runtime_error(what), pointer(std::move(where)) {}
    std::string pointer;
};

// Follows the parser's events to know where it is (for messages), how deep it is, and which keys
// each open object already has.
class StructureGuard {
public:
    bool onEvent(Json::parse_event_t event, const Json& parsed) {
        using E = Json::parse_event_t;
        switch (event) {
            case E::object_start:
            case E::array_start:
                if (frames_.size() >= static_cast<std::size_t>(kMaxDepth))
                    throw StructureError(pointer(),
                                         "nested deeper than " + std::to_string(kMaxDepth) +
                                             " levels of objects and arrays");
                frames_.push_back({event == E::object_start, {}, 0, {}});
                break;
            case E::key: onKey(parsed.get_ref<const std::string&>()); break;
            case E::object_end:
            case E::array_end:
                frames_.pop_back();
                elementDone();
                break;
            case E::value: elementDone(); break;
        }
        return true;
    }

private:
    struct Frame {
        bool object;
        std::string key;
        std::size_t index;
        std::unordered_set<std::string> keys;
    };

    void onKey(const std::string& key) {
        Frame& f = frames_.back();
        f.key = key;
        if (!f.keys.insert(key).second)
            throw StructureError(pointer(), "the key " + inQuotes(key) + " appears twice in one object");
    }
    void elementDone() {
        if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
    }
    std::string pointer() const {
        std::string p;
        for (const Frame& f : frames_) p = append(p, f);
        return p;
    }
    static std::string append(const std::string& p, const Frame& f) {
        return f.object ? childPointer(p, f.key) : childPointer(p, f.index);
    }

    std::vector<Frame> frames_;
};

// nlohmann's message without its "[json.exception...] " prefix, with raw bytes made visible.
std::string cleanParserMessage(std::string_view what) {
    if (!what.empty() && what.front() == '[') {
        const auto close = what.find("] ");
        if (close != std::string_view::npos) what.remove_prefix(close + 2);
    }
    std::string out;
    static const char* hex = "0123456789abcdef";
    for (unsigned char c : what) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::optional<Json> parseJson(std::string_view text, const FileErrors& errors) {
    if (text.size() > kMaxFileBytes) {
        errors("", "the file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
        return std::nullopt;
    }
    StructureGuard guard;
    try {
        return Json::parse(
            text,
            [&guard](int, Json::parse_event_t event, Json& parsed) {
                return guard.onEvent(event, parsed);
            },
            true, true);
    } catch (const StructureError& e) {
        errors(e.pointer, e.what());
    } catch (const Json::exception& e) {
        errors("", "not valid JSON: " + cleanParserMessage(e.what()));
    }
    return std::nullopt;
}

std::string childPointer(std::string_view parent, std::string_view key) {
    std::string p(parent);
    p += '/';
    for (char c : key) {
        if (c == '~')
            p += "~0";
        else if (c == '/')
            p += "~1";
        else
            p += c;
    }
    return p;
}

std::string childPointer(std::string_view parent, std::size_t index) {
    return std::string(parent) + '/' + std::to_string(index);
}

std::string inQuotes(std::string_view text) {
    const bool cut = text.size() > kQuoteLimit;
    std::size_t end = cut ? kQuoteLimit : text.size();
    // Never cut inside a UTF-8 sequence.
    while (cut && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string shown = Json(std::string(text.substr(0, end))).dump(-1, ' ', false,
                                                                     Json::error_handler_t::replace);
    if (cut) shown.insert(shown.size() - 1, "...");
    return shown;
}

std::string describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string: return inQuotes(value.get_ref<const std::string&>());
        case Json::value_t::array: return value.empty() ? "an empty array" : "an array";
        case Json::value_t::object: return value.empty() ? "an empty object" : "an object";
        case Json::value_t::null: return "null";
        default: return value.dump();
    }
}

}  // namespace levelfile
