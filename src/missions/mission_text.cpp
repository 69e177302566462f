#include "missions/mission_text.h"

#include "menu/language/text_group.h"

namespace missions {

std::string shownText(const platform::Engine& engine, std::string_view key,
                      std::string_view fallback) {
    const menu::TextGroup* texts = menu::shownTexts(engine);
    const std::string* text = texts ? texts->text(key) : nullptr;
    return text ? *text : std::string(fallback);
}

std::string withNumber(std::string text, long long n) {
    static constexpr std::string_view kSlot = "{n}";
    const std::string digits = std::to_string(n);
    for (auto at = text.find(kSlot); at != std::string::npos;
         at = text.find(kSlot, at + digits.size()))
        text.replace(at, kSlot.size(), digits);
    return text;
}

std::string missionText(const platform::Engine& engine, const Mission& mission) {
    const bool one = mission.target == 1;
    const std::string key = textKey(*mission.entry, one);
    // Without a text of its own, the ".one" form reads as the general one.
    std::string text = shownText(engine, key, "");
    if (text.empty() && one) text = shownText(engine, textKey(*mission.entry, false), "");
    if (text.empty()) text = key + " {n}";
    return withNumber(std::move(text), mission.target);
}

}  // namespace missions
