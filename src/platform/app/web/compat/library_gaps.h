#pragma once
// Included before every source of the browser build: what emscripten 3.1.6's C++ library
// (libc++ 13) still lacks of C++20, so that the game's code stays the same for every build.
#include <version>

#if !defined(__cpp_lib_bit_cast)
#include <type_traits>

namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
#include "platform/app/web/compat/float_chars.h"

// libc++ before 17 declares no floating-point to_chars or from_chars.
namespace std {
inline to_chars_result to_chars(char* first, char* last, float value) {
    return drift_compat::toChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return drift_compat::fromChars(first, last, value);
}
}  // namespace std
#endif
