/*
 * Builds the words and numbers that the mission displays show, in the language whose text group is
 * shown. missionText() looks up the sentence for a mission and fills in its target, which
 * shownNumber() has grouped with that language's separator. A missing text falls back to a
 * default, so a label gets something to show.
 */
#include "missions/mission_text.h"

#include "menu/language/text_group.h"

namespace missions {

std::string shownText(const platform::Engine& engine, std::string_view key,
                      std::string_view fallback) {
    const menu::TextGroup* texts = menu::shownTexts(engine);
    const std::string* text = texts ? texts->text(key) : nullptr;
    return text ? *text : std::string(fallback);
}

std::string groupedDigits(long long n, std::string_view separator) {
    const std::string digits = std::to_string(n);
    const std::size_t first = n < 0 ? 1 : 0;  // after the sign
    std::string out = digits.substr(0, first);
    for (std::size_t i = first; i < digits.size(); ++i) {
        // A separator goes in where the digits left are a multiple of three, but not before the
        // first digit: 1234567 gives 1,234,567 and -123 stays as it is.
        if (i > first && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string shownNumber(const platform::Engine& engine, long long n) {
    return groupedDigits(n, shownText(engine, "common.thousands", ","));
}

std::string withNumber(std::string text, std::string_view number) {
    static constexpr std::string_view kSlot = "{n}";
    // The search resumes after the inserted number, so the replacement itself is never searched
    // and the loop ends.
    for (auto at = text.find(kSlot); at != std::string::npos;
         at = text.find(kSlot, at + number.size()))
        text.replace(at, kSlot.size(), number);
    return text;
}

std::string missionText(const platform::Engine& engine, const Mission& mission) {
    const bool one = mission.target == 1;
    const std::string key = textKey(*mission.entry, one);
    // Without a text of its own, the ".one" form reads as the general one.
    std::string text = shownText(engine, key, "");
    if (text.empty() && one) text = shownText(engine, textKey(*mission.entry, false), "");
    // With no text at all the key itself is shown, followed by the number.
    if (text.empty()) text = key + " {n}";
    return withNumber(std::move(text), shownNumber(engine, mission.target));
}

}  // namespace missions
