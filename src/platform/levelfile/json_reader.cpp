/*
 * Converts JSON values to numbers, strings, vectors and colors, and reads the known keys of a JSON
 * object. tryRead converts silently and leaves its output alone on failure, while readValue does
 * the same conversion and reports what was wrong at the value's pointer. ObjectReader sorts the
 * object's values by key once, in its constructor, and its read methods then look them up. An
 * absent or bad value leaves the target untouched, so defaults set beforehand survive.
 */
#include "platform/levelfile/json_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace platform::levelfile {
namespace {

// %g drops trailing zeros, so limits read as "0.5" or "10" in messages.
std::string numberText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string limitsText(const Limits& l) {
    // A max of FLT_MAX counts as no upper limit and is left out of the text: min 0 with aboveMin
    // gives "a number above 0", while min 0 and max 1 give "a number from 0 to 1".
    const bool hasMax = l.max < FLT_MAX;
    if (l.aboveMin)
        return "a number above " + numberText(l.min) +
               (hasMax ? " and at most " + numberText(l.max) : "");
    if (hasMax) return "a number from " + numberText(l.min) + " to " + numberText(l.max);
    return "a number of at least " + numberText(l.min);
}

// Writes straight into `out`, even when a later item fails, so callers pass a scratch array and
// copy it on success. Places past the end of a shorter array keep what the caller put there.
template <std::size_t N>
bool readNumbers(const Json& value, const std::string& pointer, const FileErrors& errors,
                 const char* shape, float (&out)[N], std::size_t minCount = N) {
    if (!value.is_array() || value.size() < minCount || value.size() > N) {
        const std::string got =
            value.is_array() ? "an array of " + std::to_string(value.size()) : describe(value);
        errors(pointer, std::string("expected ") + shape + ", got " + got);
        return false;
    }
    bool ok = true;
    // readValue stands before `&& ok` so that it runs for each item: ["a", 1, "b"] yields two
    // errors, not one.
    for (std::size_t i = 0; i < value.size(); ++i)
        ok = readValue(value[i], childPointer(pointer, i), errors, out[i]) && ok;
    return ok;
}

template <std::size_t N>
bool tryNumbers(const Json& value, float (&out)[N], std::size_t minCount = N) {
    if (!value.is_array() || value.size() < minCount || value.size() > N) return false;
    // Reads into a copy so that a failure halfway, as in [1, "x"], leaves `out` as it was. The
    // copy starts from `out` to keep the values of places the array does not fill.
    float read[N];
    std::copy(out, out + N, read);
    for (std::size_t i = 0; i < value.size(); ++i)
        if (!tryRead(value[i], read[i])) return false;
    std::copy(read, read + N, out);
    return true;
}

}  // namespace

bool tryRead(const Json& value, float& out) {
    if (!value.is_number()) return false;
    const double d = value.get<double>();
    // Written as a negated <= so that NaN fails too. The test must precede the cast, since
    // converting a double outside float's range, such as 1e39, is undefined.
    if (!(std::fabs(d) <= FLT_MAX)) return false;
    out = static_cast<float>(d);
    return true;
}

bool tryRead(const Json& value, int& out) {
    bool inRange = false;
    // is_number_integer is also true for unsigned values, so those are tested first and compared
    // as uint64_t; a huge one read as int64_t could turn negative and seem in range. 2147483648 is
    // refused, and so is 3.0, which is stored as a floating-point number.
    if (value.is_number_unsigned())
        inRange = value.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
    else if (value.is_number_integer())
        inRange = value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
    if (inRange) out = static_cast<int>(value.get<int64_t>());
    return inRange;
}

bool tryRead(const Json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool tryRead(const Json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get_ref<const std::string&>();
    return true;
}

bool tryRead(const Json& value, platform::Vec2& out) {
    float v[2] = {out.x, out.y};
    if (!tryNumbers(value, v)) return false;
    out = {v[0], v[1]};
    return true;
}

bool tryRead(const Json& value, platform::Vec3& out) {
    float v[3] = {out.x, out.y, out.z};
    if (!tryNumbers(value, v)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool tryRead(const Json& value, platform::Color& out) {
    // Alpha starts at 1, so [0.2, 0.4, 0.6] gives an opaque color whatever alpha `out` had before.
    float v[4] = {0, 0, 0, 1};
    if (!tryNumbers(value, v, 3)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool readValue(const Json& value, const std::string& pointer, const FileErrors& errors,
               float& out) {
    if (tryRead(value, out)) return true;
    // A number gets here only by being too large for a float, hence the separate wording.
    errors(pointer, std::string(value.is_number() ? "expected a number within the range of a float"
                                                  : "expected a number") +
                        ", got " + describe(value));
    return false;
}

bool readValue(const Json& value, const std::string& pointer, const FileErrors& errors, int& out) {
    if (tryRead(value, out)) return true;
    errors(pointer, "expected an integer from -2147483648 to 2147483647, got " + describe(value));
    return false;
}

bool readValue(const Json& value, const std::string& pointer, const FileErrors& errors, bool& out) {
    if (tryRead(value, out)) return true;
    errors(pointer, "expected true or false, got " + describe(value));
    return false;
}

bool readValue(const Json& value, const std::string& pointer, const FileErrors& errors,
               std::string& out) {
    if (tryRead(value, out)) return true;
    errors(pointer, "expected a string, got " + describe(value));
    return false;
}

bool readValue(const Json& value, const std::string& pointer, const FileErrors& errors,
               platform::Vec2& out) {
    float v[2] = {out.x, out.y};
    if (!readNumbers(value, pointer, errors, "[x, y]", v)) return false;
    out = {v[0], v[1]};
    return true;
}

bool readValue(const Json& value, const std::string& pointer, const FileErrors& errors,
               platform::Vec3& out) {
    float v[3] = {out.x, out.y, out.z};
    if (!readNumbers(value, pointer, errors, "[x, y, z]", v)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool readValue(const Json& value, const std::string& pointer, const FileErrors& errors,
               platform::Color& out) {
    float v[4] = {0, 0, 0, 1};
    if (!readNumbers(value, pointer, errors, "[r, g, b] or [r, g, b, a]", v, 3)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

ObjectReader::ObjectReader(const Json& value, std::string pointer, const FileErrors& errors,
                           std::initializer_list<std::string_view> keys)
    : pointer_(std::move(pointer)), errors_(errors) {
    assert(keys.size() <= kMaxKeys);
    // The bound keeps keys_ from overrunning in builds where the assert is compiled out.
    for (std::string_view k : keys)
        if (keyCount_ < kMaxKeys) keys_[keyCount_++] = k;
    if (!value.is_object()) {
        errors_(pointer_, "expected an object, got " + describe(value));
        return;
    }
    valid_ = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        const auto known = std::find(keys_.begin(), keys_.begin() + keyCount_, it.key());
        if (known != keys_.begin() + keyCount_) {
            // Points into the JSON passed in, which must therefore outlive the reader and stay
            // unmodified. values_ runs parallel to keys_.
            values_[known - keys_.begin()] = &*it;
            continue;
        }
        std::string list;
        for (std::string_view k : keys) list.append(list.empty() ? "" : ", ").append(k);
        errors_(at(it.key()),
                "unknown key " + inQuotes(it.key()) + " (expected one of: " + list + ")");
    }
}

// A key that was not given to the constructor also yields nullptr, so a read of it passes silently
// as if the file had left it out.
const Json* ObjectReader::find(std::string_view key) const {
    const auto known = std::find(keys_.begin(), keys_.begin() + keyCount_, key);
    return known == keys_.begin() + keyCount_ ? nullptr : values_[known - keys_.begin()];
}

void ObjectReader::read(std::string_view key, float& target, Limits limits) const {
    const Json* v = find(key);
    float value = 0;
    if (!v || !readValue(*v, at(key), errors_, value)) return;
    // With aboveMin and min 0, 0 itself is refused and 0.001 passes; without it 0 passes. The
    // maximum is always allowed.
    const bool low = limits.aboveMin ? value <= limits.min : value < limits.min;
    if (low || value > limits.max) {
        errors_(at(key), "expected " + limitsText(limits) + ", got " + describe(*v));
        return;
    }
    target = value;
}

void ObjectReader::readAssetName(std::string_view key, std::string& target) const {
    const Json* v = find(key);
    // Read into a local first, so that a string which fails the name check never reaches the
    // target.
    std::string name;
    if (!v || !readValue(*v, at(key), errors_, name)) return;
    if (!isAssetName(name)) {
        errors_(at(key), "expected a name of letters, digits, '-' and '_', got " + describe(*v));
        return;
    }
    target = std::move(name);
}

}  // namespace platform::levelfile
