/*
 * Looks the stored number up in a table whose order must match the meaning of "lang": 2 gives
 * "de", while 8 or -1 falls back to "en".
 */
#include "state/chosen_language.h"

#include <array>

#include "state/keys.h"

namespace state {

std::string_view chosenLanguageFile(const platform::Prefs& prefs) {
    static constexpr std::array<std::string_view, 8> kFiles{"en", "ru", "de", "zh",
                                                            "fr", "es", "ja", "it"};
    const int lang = prefs.getInt(keys::lang, 0);
    return lang >= 0 && lang < static_cast<int>(kFiles.size())
               ? kFiles[static_cast<std::size_t>(lang)]
               : kFiles[0];
}

}  // namespace state
