#pragma once
// One stored value: a 32-bit signed integer or a 32-bit float.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace platform {

struct PrefValue {
    enum class Type : uint8_t { Int, Float } type = Type::Int;
    union {
        int32_t i = 0;
        float f;
    };

    static PrefValue ofInt(int32_t v) {
        PrefValue p;
        p.i = v;
        return p;
    }
    static PrefValue ofFloat(float v) {
        PrefValue p;
        p.type = Type::Float;
        p.f = v;
        return p;
    }

    // Reads of the other type convert: an int becomes the nearest float; a float becomes an int
    // by dropping the fraction (toward zero), NaN becomes 0 and values beyond the int range
    // become INT32_MIN or INT32_MAX.
    int32_t asInt() const {
        if (type == Type::Int) return i;
        if (std::isnan(f)) return 0;
        // 2^31 is exact as a float; every float below it and at or above -2^31 truncates into
        // range.
        constexpr float kTwo31 = 2147483648.0f;
        if (f >= kTwo31) return std::numeric_limits<int32_t>::max();
        if (f < -kTwo31) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(f);
    }
    float asFloat() const { return type == Type::Float ? f : static_cast<float>(i); }

    // The 32 bits as stored: the int itself, or the float's IEEE-754 pattern.
    uint32_t bits() const {
        return type == Type::Int ? std::bit_cast<uint32_t>(i) : std::bit_cast<uint32_t>(f);
    }
    static PrefValue fromBits(Type type, uint32_t bits) {
        return type == Type::Int ? ofInt(std::bit_cast<int32_t>(bits))
                                 : ofFloat(std::bit_cast<float>(bits));
    }

    // Identity, not arithmetic: same type and same bits (NaN equals itself, 0.0f differs from
    // -0.0f).
    friend bool operator==(const PrefValue& a, const PrefValue& b) {
        return a.type == b.type && a.bits() == b.bits();
    }
};

// A key name and its value, as handed to and loaded from a store.
using PrefsEntry = std::pair<std::string, PrefValue>;

}  // namespace platform
