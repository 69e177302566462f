#include "platform/levelfile/json_text.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace platform::levelfile {
namespace {

constexpr std::size_t kQuoteLimit = 40;

// Raised from inside the parser to stop it at the first structural problem.
struct StructureError : std::runtime_error {
    StructureError(std::string where, const std::string& what)
        : std::runtime_error(what), pointer(std::move(where)) {}
    std::string pointer;
};

// Builds the document as nlohmann's own parser does, and follows the events to know where it is
// (for messages) and how deep, and which keys each open object has: a key given twice is an
// error. nlohmann's callback parser is not used: at the end of every object it scans the whole
// enclosing array, which makes a long list of objects quadratic.
class GuardedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    explicit GuardedBuilder(Json& result) : Base(result, true) {}

    bool null() { return done(Base::null()); }
    bool boolean(bool v) { return done(Base::boolean(v)); }
    bool number_integer(Json::number_integer_t v) { return done(Base::number_integer(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return done(Base::number_unsigned(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t& text) {
        return done(Base::number_float(v, text));
    }
    bool string(Json::string_t& v) { return done(Base::string(v)); }
    bool binary(Json::binary_t& v) { return done(Base::binary(v)); }

    bool start_object(std::size_t n) {
        open(true);
        return Base::start_object(n);
    }
    bool start_array(std::size_t n) {
        open(false);
        return Base::start_array(n);
    }
    bool key(Json::string_t& k) {
        keys_.push_back(k);
        ++frames_.back().count;
        return Base::key(k);
    }
    bool end_object() {
        checkKeys();
        keys_.resize(frames_.back().firstKey);
        frames_.pop_back();
        return done(Base::end_object());
    }
    bool end_array() {
        frames_.pop_back();
        return done(Base::end_array());
    }

private:
    struct Frame {
        bool object;
        std::size_t count;     // keys so far (objects) or finished elements (arrays)
        std::size_t firstKey;  // this object's first key in keys_
    };

    void open(bool object) {
        if (frames_.size() >= static_cast<std::size_t>(kMaxDepth))
            throw StructureError(pointer(), "nested deeper than " + std::to_string(kMaxDepth) +
                                                " levels of objects and arrays");
        frames_.push_back({object, 0, keys_.size()});
    }
    bool done(bool ok) {
        if (!frames_.empty() && !frames_.back().object) ++frames_.back().count;
        return ok;
    }
    std::string pointer() const {
        std::string p;
        for (const Frame& f : frames_) {
            if (!f.object)
                p = childPointer(p, f.count);
            else if (f.count > 0)
                p = childPointer(p, keys_[f.firstKey + f.count - 1]);
        }
        return p;
    }
    // Points at the second appearance of the earliest repeated key of the closing object.
    void checkKeys() {
        Frame& f = frames_.back();
        if (f.count < 2) return;
        std::vector<std::pair<std::string_view, std::size_t>> sorted;
        for (std::size_t i = f.firstKey; i < keys_.size(); ++i) sorted.emplace_back(keys_[i], i);
        std::sort(sorted.begin(), sorted.end());
        std::size_t repeat = keys_.size();
        for (std::size_t i = 1; i < sorted.size(); ++i)
            if (sorted[i].first == sorted[i - 1].first) repeat = std::min(repeat, sorted[i].second);
        if (repeat == keys_.size()) return;
        f.count = repeat - f.firstKey + 1;
        throw StructureError(pointer(),
                             "the key " + inQuotes(keys_[repeat]) + " appears twice in one object");
    }

    std::vector<Frame> frames_;
    std::vector<std::string> keys_;  // of the open objects, outermost first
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
    // The parser takes a NUL byte for the end of the text and would ignore whatever follows it;
    // no JSON text holds one (inside a string it must be written \u0000).
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        errors("", "not valid JSON: a NUL byte at byte " + std::to_string(nul));
        return std::nullopt;
    }
    Json result;
    GuardedBuilder builder(result);
    try {
        if (Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true, true))
            return result;
        errors("", "not valid JSON");
    } catch (const StructureError& e) {
        errors(e.pointer, e.what());
    } catch (const Json::exception& e) {
        errors("", "not valid JSON: " + cleanParserMessage(e.what()));
    }
    return std::nullopt;
}

std::string pointerToken(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string childPointer(std::string_view parent, std::string_view key) {
    return std::string(parent) + '/' + pointerToken(key);
}

std::string childPointer(std::string_view parent, std::size_t index) {
    return std::string(parent) + '/' + std::to_string(index);
}

std::string inQuotes(std::string_view text) {
    const bool cut = text.size() > kQuoteLimit;
    std::size_t end = cut ? kQuoteLimit : text.size();
    // Never cut inside a UTF-8 sequence.
    while (cut && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string shown =
        Json(std::string(text.substr(0, end))).dump(-1, ' ', false, Json::error_handler_t::replace);
    if (cut) shown.insert(shown.size() - 1, "...");
    return shown;
}

std::string describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string:
            return inQuotes(value.get_ref<const std::string&>());
        case Json::value_t::array:
            return value.empty() ? "an empty array" : "an array";
        case Json::value_t::object:
            return value.empty() ? "an empty object" : "an object";
        case Json::value_t::null:
            return "null";
        default:
            return value.dump();
    }
}

}  // namespace platform::levelfile
