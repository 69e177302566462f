/*
 * Turns locale strings into SystemLanguage values and keeps the graphics quality level of a
 * device. Language lookups share one table: languageFromEnvironment() picks a locale,
 * languageFromLocale() matches its language code, and Chinese is refined further by script or
 * region. A quality change is checked first, then stored, passed to the settings if there are any,
 * and finally announced to the observer.
 */
#include "platform/services/device.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/base/log.h"
#include "platform/services/quality_levels.h"
#include "platform/services/settings.h"

namespace platform {
namespace {

struct LanguageRow {
    SystemLanguage language;
    std::string_view name;
    std::string_view code;  // ISO 639-1; empty for values no locale names directly
};

// The two Chinese variants have no code because chineseVariant() selects them; their rows serve
// the lookups by name and by value.
constexpr std::array<LanguageRow, 20> kLanguages{{
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", ""},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Unknown, "Unknown", ""},
}};

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The part of a locale after the language code and before the codeset or modifier:
// "zh_TW.UTF-8" -> "tw", "zh-Hant-HK" -> "hant-hk".
std::string localeQualifier(std::string_view locale, std::size_t codeLength) {
    // A locale that ends after the code, or goes on with a codeset as in "zh.UTF-8", has no
    // qualifier.
    if (codeLength >= locale.size() || (locale[codeLength] != '_' && locale[codeLength] != '-'))
        return {};
    const auto rest = locale.substr(codeLength + 1);
    return lowerAscii(rest.substr(0, rest.find_first_of(".@")));
}

SystemLanguage chineseVariant(const std::string& qualifier) {
    // Only the part before the first hyphen counts, so a script outranks a region: "hans-hk" is
    // cut to "hans" and gives Simplified, while "hk" alone gives Traditional.
    const auto region = qualifier.substr(0, qualifier.find('-'));
    if (region == "hans" || region == "cn" || region == "sg")
        return SystemLanguage::ChineseSimplified;
    if (region == "hant" || region == "tw" || region == "hk" || region == "mo")
        return SystemLanguage::ChineseTraditional;
    return SystemLanguage::Chinese;
}

}  // namespace

std::string_view languageName(SystemLanguage language) {
    for (const auto& row : kLanguages)
        if (row.language == language) return row.name;
    return "Unknown";
}

SystemLanguage languageFromLocale(std::string_view locale) {
    // With no separator the search returns npos, and min() turns that into the full length: "de"
    // gives 2, and so does "de_AT".
    const auto codeLength = std::min(locale.find_first_of("_-.@"), locale.size());
    const auto code = lowerAscii(locale.substr(0, codeLength));
    // Must come before the search, since an empty code would match the ChineseSimplified row.
    if (code.empty()) return SystemLanguage::Unknown;
    const auto row = std::find_if(kLanguages.begin(), kLanguages.end(),
                                  [&](const LanguageRow& r) { return r.code == code; });
    if (row == kLanguages.end()) return SystemLanguage::Unknown;
    if (row->language == SystemLanguage::Chinese)
        return chineseVariant(localeQualifier(locale, codeLength));
    return row->language;
}

std::optional<SystemLanguage> languageNamed(std::string_view name) {
    // The match is exact, including case: "German" is found, "german" is not.
    for (const auto& row : kLanguages)
        if (row.name == name) return row.language;
    return std::nullopt;
}

SystemLanguage languageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable settles it even if its language is Unknown: LC_ALL=C hides
        // LANG=de_DE.UTF-8.
        if (value && *value) return languageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

// The starting level is only read; the observer hears of later changes alone.
Device::Device(Settings* settings)
    : settings_(settings),
      qualityLevel_(settings ? settings->qualityLevel() : kDefaultQualityLevel) {}

std::span<const std::string_view> Device::qualityNames() {
    return kQualityNames;
}

void Device::setQualityLevel(int level) {
    if (level < 0 || level >= static_cast<int>(kQualityNames.size())) {
        Log::write("device", "quality level " + std::to_string(level) +
                                 " refused: it must be 0 to " +
                                 std::to_string(kQualityNames.size() - 1));
        return;
    }
    // Stored before the observer runs, so an observer that reads qualityLevel() sees the new
    // value. Setting the current level again still notifies.
    qualityLevel_ = level;
    if (settings_) settings_->setQualityLevel(level);
    if (qualityObserver_) qualityObserver_(level);
}

void SystemDevice::vibrate() {
    Log::write("device", "vibrate");
}

void HeadlessDevice::vibrate() {
    // Counted so that a headless run can check through vibrations() how often it was asked for.
    ++vibrations_;
    Log::write("device", "vibrate");
}

}  // namespace platform
