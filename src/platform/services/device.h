#pragma once
// The device the game runs on: vibration, the system language, and the graphics quality level.
// The quality level is applied by the renderer (it watches qualityLevel()) and kept in Settings
// so that it survives level loads and new starts of the game.
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

class Settings;

// The languages the platform can tell apart. Chinese is the plain value; a locale that names
// the simplified or the traditional script gives its own value. Unknown: a language the
// platform cannot tell (no locale, "C", "POSIX", or one not in this list).
enum class SystemLanguage {
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Dutch,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Swedish,
    Turkish,
    Ukrainian,
    Unknown,
};

std::string_view languageName(SystemLanguage language);
// "ru_RU.UTF-8" -> Russian, "zh_CN" -> ChineseSimplified, "zh" -> Chinese, "C" -> Unknown.
SystemLanguage languageFromLocale(std::string_view locale);
// "German" -> German; nullopt for a name that is not one of the languages (Unknown included).
std::optional<SystemLanguage> languageNamed(std::string_view name);
// The first of LC_ALL, LC_MESSAGES, LANG that is set and not empty decides.
SystemLanguage languageFromEnvironment();

class Device {
public:
    // Quality is kept in `settings` when given (and written there on each change), otherwise in
    // memory. The settings must outlive the device.
    explicit Device(Settings* settings = nullptr);
    virtual ~Device() = default;

    virtual void vibrate() = 0;
    virtual SystemLanguage systemLanguage() const = 0;

    static std::span<const std::string_view> qualityNames();
    int qualityLevel() const { return qualityLevel_; }
    // A level outside qualityNames() is refused with a log line; the level stays as it was.
    void setQualityLevel(int level);
    // Called at once with each new level, so the renderer applies its costly changes right away.
    void onQualityChanged(std::function<void(int)> observer) {
        qualityObserver_ = std::move(observer);
    }

private:
    Settings* settings_;
    int qualityLevel_;
    std::function<void(int)> qualityObserver_;
};

// The desktop: no haptics (a log line instead) and the language of the process's locale.
class SystemDevice final : public Device {
public:
    using Device::Device;
    void vibrate() override;
    SystemLanguage systemLanguage() const override { return languageFromEnvironment(); }
};

// Headless runs: the language is whatever the test or scenario sets (English until then); the
// headless commands set it from the environment, as the window has it, unless the scenario names
// one.
class HeadlessDevice final : public Device {
public:
    using Device::Device;
    void vibrate() override;
    SystemLanguage systemLanguage() const override { return language_; }
    void setSystemLanguage(SystemLanguage language) { language_ = language; }
    int vibrations() const { return vibrations_; }

private:
    SystemLanguage language_ = SystemLanguage::English;
    int vibrations_ = 0;
};

}  // namespace platform
