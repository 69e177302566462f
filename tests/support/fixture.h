#pragma once
// The engine for unit tests: objects and scripts made in code, the headless services, a level
// source that only records which levels were loaded, and frames of 1/60 s.
#include <gtest/gtest.h>

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/core/script.h"
#include "platform/core/template.h"
#include "platform/core/ui_element.h"
#include "platform/prefs/prefs.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "platform/services/simulated_rewarded_video.h"
#include "platform/services/web_browser.h"
#include "wiring.h"

namespace testing_support {

// Every load succeeds and builds an empty level; the indices asked for are kept in order.
class RecordingLevels final : public platform::LevelSource {
public:
    std::vector<int> loads;

    int levelCount() const override { return 8; }
    std::unique_ptr<Plan> prepare(int index, std::string&) override;
};

// Copies are one object named after the template, with its tag and a small volume; the
// template remembers where and when (game clock) it put each copy.
class TestTemplate final : public platform::Template {
public:
    explicit TestTemplate(std::string name, std::string tag = "Untagged")
        : name_(std::move(name)), tag_(std::move(tag)) {}
    const std::string& name() const override { return name_; }
    platform::ObjectRef instantiate(platform::Engine& engine, platform::Vec3 position,
                                    platform::Quat rotation,
                                    platform::Object* parent) const override;

    mutable std::vector<platform::Vec3> placed;
    mutable std::vector<platform::Quat> turned;
    mutable std::vector<double> times;

private:
    std::string name_, tag_;
};

// Public, so that tables of cases outside the test class can use it too.
class Fixture : public ::testing::Test {
public:
    static constexpr double kDt = 1.0 / 60.0;

    Fixture();

    // The services come before the engine: they outlive the scripts that listen to them.
    RecordingLevels levels;
    platform::SimulatedRewardedVideo ads;
    platform::HeadlessDevice device;
    platform::Audio audio{std::make_unique<platform::NullAudioBackend>(), {}};
    platform::Settings settings;
    platform::RecordingBrowser browser;
    platform::Engine engine;

    platform::Prefs& prefs() { return engine.prefs(); }

    platform::Object& make(std::string name, platform::Object* parent = nullptr) {
        return engine.createObject(std::move(name), parent);
    }
    platform::Object& makeButton(std::string name);
    platform::Object& makeLabel(std::string name, std::string text = "");
    // An object with that tag and a trigger volume.
    platform::Object& tagged(std::string name, std::string tag);
    // A block tagged "floor", drawn with its own material, with a trigger volume.
    platform::Object& block(std::string name = "Block");
    std::shared_ptr<TestTemplate> templ(std::string name) {
        return std::make_shared<TestTemplate>(std::move(name));
    }

    static platform::Button& buttonOf(platform::Object& o) {
        return *o.ui()->as<platform::Button>();
    }
    static platform::ButtonRef buttonRef(platform::Object& o) {
        return platform::ButtonRef(o.ref());
    }
    static platform::LabelRef labelRef(platform::Object& o) { return platform::LabelRef(o.ref()); }
    static std::string textOf(platform::Object& o) { return o.ui()->as<platform::Label>()->text; }
    // The live objects of that name.
    std::size_t count(const std::string& name) const;

    // Adds and wakes a script. `className` is what its log lines and the level's look-ups see.
    template <class T>
    T& attach(platform::Object& o, const char* className = "test") {
        return attach<T>(
            o, [](T&) {}, className);
    }
    // ... with its fields wired by name first, as a level would (see wiring.h).
    template <class T>
    T& attach(platform::Object& o, const std::vector<Wiring>& wiring,
              const char* className = "test") {
        return attach<T>(
            o, [&](T& s) { wire(s, wiring); }, className);
    }
    // ... with `setUp` run on it first, for what a level cannot set.
    template <class T, std::invocable<T&> SetUp>
    T& attach(platform::Object& o, SetUp setUp, const char* className = "test") {
        auto& s = static_cast<T&>(engine.addScript(o, className, std::make_unique<T>()));
        setUp(s);
        engine.awake(s);
        return s;
    }

    static void wire(platform::Script& script, const std::vector<Wiring>& wiring) {
        testing_support::wire(script, wiring);
    }

    // Frames of kDt, ticking the services as the front ends do.
    void frames(int n = 1);
    // Runs frames until the game clock has advanced `seconds`.
    void gameSeconds(double seconds);
    // A click on the button, delivered and handled in the next frame.
    void click(platform::Object& button);
    void pressBack();
    void releaseBack();
};

}  // namespace testing_support
