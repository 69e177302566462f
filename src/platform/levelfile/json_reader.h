#pragma once
// Reading typed values out of parsed JSON, with an error for anything that is not what the level
// format expects. A failed read leaves the target as it was (its default).
#include <array>
#include <cassert>
#include <cfloat>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/base/asset_name.h"
#include "platform/base/math.h"
#include "platform/levelfile/diagnostics.h"
#include "platform/levelfile/json_text.h"

namespace platform::levelfile {

// Each returns false when `value` is not of the kind asked for, leaving `out` as it was.
bool tryRead(const Json& value, float& out);
bool tryRead(const Json& value, int& out);
bool tryRead(const Json& value, bool& out);
bool tryRead(const Json& value, std::string& out);
bool tryRead(const Json& value, platform::Vec2& out);
bool tryRead(const Json& value, platform::Vec3& out);
bool tryRead(const Json& value, platform::Color& out);

// The same, reporting what was expected when the value does not fit.
bool readValue(const Json& value, const std::string& pointer, const FileErrors& errors, float& out);
bool readValue(const Json& value, const std::string& pointer, const FileErrors& errors, int& out);
bool readValue(const Json& value, const std::string& pointer, const FileErrors& errors, bool& out);
bool readValue(const Json& value, const std::string& pointer, const FileErrors& errors,
               std::string& out);
bool readValue(const Json& value, const std::string& pointer, const FileErrors& errors,
               platform::Vec2& out);
bool readValue(const Json& value, const std::string& pointer, const FileErrors& errors,
               platform::Vec3& out);
// [r, g, b] or [r, g, b, a]; alpha defaults to 1.
bool readValue(const Json& value, const std::string& pointer, const FileErrors& errors,
               platform::Color& out);

// The bounds a number must keep. `aboveMin` excludes the minimum itself.
struct Limits {
    double min = -FLT_MAX;
    double max = FLT_MAX;
    bool aboveMin = false;
};

using platform::isAssetName;

// A JSON object with a known set of keys: anything else is reported, as is a value that is not
// an object at all.
class ObjectReader {
public:
    ObjectReader(const Json& value, std::string pointer, const FileErrors& errors,
                 std::initializer_list<std::string_view> keys);

    bool valid() const { return valid_; }
    const Json* find(std::string_view key) const;
    std::string at(std::string_view key) const { return childPointer(pointer_, key); }
    const std::string& pointer() const { return pointer_; }
    const FileErrors& errors() const { return errors_; }
    void error(std::string_view key, std::string_view message) const { errors_(at(key), message); }

    // Reads the key into `target` when it is present and valid. The place of the key is spelled
    // out only for an error.
    template <class T>
    void read(std::string_view key, T& target) const {
        if (const Json* v = find(key); v && !tryRead(*v, target))
            readValue(*v, at(key), errors_, target);
    }
    void read(std::string_view key, float& target, Limits limits) const;
    // Like read, but a missing key is an error too.
    template <class T>
    bool require(std::string_view key, T& target) const {
        const Json* v = find(key);
        if (!v) {
            if (valid_) errors_(pointer_, "the key " + inQuotes(key) + " is missing");
            return false;
        }
        return tryRead(*v, target) || readValue(*v, at(key), errors_, target);
    }
    void readAssetName(std::string_view key, std::string& target) const;

private:
    static constexpr std::size_t kMaxKeys = 20;

    // The known keys and their values in the object (nullptr where absent), found in one pass.
    std::array<std::string_view, kMaxKeys> keys_{};
    std::array<const Json*, kMaxKeys> values_{};
    std::size_t keyCount_ = 0;
    std::string pointer_;
    const FileErrors& errors_;
    bool valid_ = false;
};

}  // namespace platform::levelfile
