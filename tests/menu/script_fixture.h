#pragma once
// A small engine for the tests of the menu, navigation and shop scripts: objects and scripts made
// in code, the headless services, and a level source that only records which levels were loaded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/core/script.h"
#include "platform/core/ui_element.h"
#include "platform/prefs/prefs.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "platform/services/simulated_rewarded_video.h"
#include "platform/services/web_browser.h"

namespace testing_support {

// Every load succeeds and builds an empty level; the indices asked for are kept in order.
class RecordingLevels final : public platform::LevelSource {
public:
    std::vector<int> loads;

    int levelCount() const override { return 8; }
    std::unique_ptr<Plan> prepare(int index, std::string&) override {
        loads.push_back(index);
        return std::make_unique<EmptyPlan>();
    }

private:
    struct EmptyPlan final : Plan {
        void build(platform::Engine&) override {}
    };
};

class ScriptFixture : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 60.0;

    ScriptFixture() {
        auto& s = engine_->services();
        s.ads = &ads;
        s.device = &device;
        s.audio = &audio;
        s.settings = &settings;
        s.browser = &browser;
        engine_->setLevelSource(&levels);
    }
    ~ScriptFixture() override { engine_.reset(); }  // the services outlive the scripts

    platform::Engine& engine() { return *engine_; }
    platform::Prefs& prefs() { return engine_->prefs(); }

    platform::Object& make(std::string name, platform::Object* parent = nullptr) {
        return engine_->createObject(std::move(name), parent);
    }
    platform::Object& makeButton(std::string name) {
        platform::Object& o = make(std::move(name));
        o.setUi(std::make_unique<platform::UiElement>(platform::Button{}, platform::RectLayout{}));
        return o;
    }
    platform::Object& makeLabel(std::string name, std::string text) {
        platform::Object& o = make(std::move(name));
        platform::Label label;
        label.text = std::move(text);
        o.setUi(std::make_unique<platform::UiElement>(label, platform::RectLayout{}));
        return o;
    }
    static platform::Button& buttonOf(platform::Object& o) {
        return *o.ui()->as<platform::Button>();
    }
    static platform::ButtonRef buttonRef(platform::Object& o) {
        return platform::ButtonRef(o.ref());
    }

    // Adds and wakes a script; `wire` sets its fields first, as a level would.
    template <class T, class Wire>
    T& attach(platform::Object& o, Wire wire) {
        auto& s = static_cast<T&>(engine_->addScript(o, "test", std::make_unique<T>()));
        wire(s);
        engine_->awake(s);
        return s;
    }
    template <class T>
    T& attach(platform::Object& o) {
        return attach<T>(o, [](T&) {});
    }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ads.update(kDt);
            audio.update(kDt);
            engine_->frame(kDt);
        }
    }
    // Runs frames until the game clock has advanced `seconds`.
    void gameSeconds(double seconds) {
        const double until = engine_->time().time + seconds - 1e-9;
        while (engine_->time().time < until) frames();
    }
    // A click on the button, delivered and handled in the next frame.
    void click(platform::Object& button) {
        engine_->queueUiEvent({platform::UiEvent::Kind::Click, button.ref()});
        frames();
    }
    void pressBack() {
        engine_->queueBack(true);
        frames();
    }
    void releaseBack() {
        engine_->queueBack(false);
        frames();
    }

    RecordingLevels levels;
    platform::SimulatedRewardedVideo ads;
    platform::HeadlessDevice device;
    platform::Audio audio{std::make_unique<platform::NullAudioBackend>(), {}};
    platform::Settings settings;
    platform::RecordingBrowser browser;

private:
    std::unique_ptr<platform::Engine> engine_ = std::make_unique<platform::Engine>();
};

}  // namespace testing_support
