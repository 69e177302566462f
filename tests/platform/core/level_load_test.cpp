// What a level load keeps and what it ends: survivors keep their scripts, their sequences and
// their service listeners; everything else goes with its sequences and listeners.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/rewarded_video.h"
#include "support/fixture.h"

namespace {

using platform::Engine;
using platform::Object;
using platform::Script;
using platform::Sequence;

// Counts the listeners registered with it; shows nothing.
class ListenerCount final : public platform::RewardedVideo {
public:
    bool isShowing() const override { return false; }
    std::vector<platform::RewardedVideoListener*> listeners;
    void initialize(const std::string&, bool) override {}
    bool isInitialized() const override { return true; }
    bool isReady(const std::string&) const override { return false; }
    void show(const std::string&) override {}
    void addListener(platform::RewardedVideoListener* l) override { listeners.push_back(l); }
    void removeListener(platform::RewardedVideoListener* l) override { std::erase(listeners, l); }
    void update(double) override {}
};

// Listens to the ads and counts the steps of a sequence that waits a tenth of a second forever.
class Ticker : public Script, public platform::RewardedVideoListener {
public:
    int* steps = nullptr;
    void start() override {
        listenToAds(this);
        tick();
    }
    Sequence tick() {
        for (;;) {
            ++*steps;
            co_await wait(0.1f);
        }
    }
};

// Level 0 and level 1 each hold one object with a ticker that counts into its level's slot.
class TickerLevels final : public platform::LevelSource {
public:
    int steps[2] = {0, 0};
    int levelCount() const override { return 2; }
    std::unique_ptr<Plan> prepare(int index, std::string&) override {
        struct P : Plan {
            int* steps;
            void build(Engine& e) override {
                Object& o = e.createObject("level");
                auto& t =
                    static_cast<Ticker&>(e.addScript(o, "ticker", std::make_unique<Ticker>()));
                t.steps = steps;
                e.awake(t);
            }
        };
        auto p = std::make_unique<P>();
        p->steps = &steps[index];
        return p;
    }
};

class LevelLoadTest : public testing_support::Fixture {
protected:
    void SetUp() override {
        engine.services().ads = &ads;
        engine.setLevelSource(&levels);
        ASSERT_TRUE(engine.loadLevelNow(0));
        Object& keeper = make("keeper");
        keeper.setSurvivesLoads(true);
        attach<Ticker>(keeper).steps = &keeperSteps;
        frames(1);  // both tickers start: two listeners, two sequences
    }
    void TearDown() override { engine.services().ads = nullptr; }

    ListenerCount ads;
    TickerLevels levels;
    int keeperSteps = 0;
};

TEST_F(LevelLoadTest, SurvivorsKeepTheirSequencesAndListenersTheRestLoseThem) {
    ASSERT_EQ(ads.listeners.size(), 2u);
    engine.loadLevel(1);
    frames(1);  // the old level goes, the new one starts its own ticker
    EXPECT_EQ(ads.listeners.size(), 2u);
    EXPECT_EQ(engine.sequences().live(), 2u);

    const int keeperBefore = keeperSteps, oldLevelBefore = levels.steps[0];
    const int newLevelBefore = levels.steps[1];
    frames(60);  // one second of tenth-of-a-second waits
    EXPECT_EQ(levels.steps[0], oldLevelBefore);
    EXPECT_GE(keeperSteps - keeperBefore, 8);
    EXPECT_GE(levels.steps[1] - newLevelBefore, 8);
}

TEST_F(LevelLoadTest, DestroyingAnObjectRemovesItsListenersAtTheEndOfTheFrame) {
    engine.destroy(engine.findByName("level")->ref());
    EXPECT_EQ(ads.listeners.size(), 2u);
    frames(1);
    EXPECT_EQ(ads.listeners.size(), 1u);
    EXPECT_EQ(engine.sequences().live(), 1u);
}

// Counts what reaches it.
class Counter : public Script {
public:
    int clicks = 0, contacts = 0;
    void onClick() override { ++clicks; }
    void onContact(Object&) override { ++contacts; }
};

TEST_F(LevelLoadTest, WhatWasAskedOfSurvivorsStillHoldsAfterALoad) {
    auto survivor = [&](const char* name) -> Counter& {
        Object& o = make(name);
        o.setSurvivesLoads(true);
        o.setCollider({});  // unit boxes at the origin: the two overlap
        return attach<Counter>(o);
    };
    Counter& a = survivor("a");
    Counter& b = survivor("b");
    frames(1);
    ASSERT_EQ(a.contacts, 1);

    const platform::ObjectRef doomed = b.object().ref();
    engine.destroy(doomed, 0.5f);
    engine.loadLevel(1);
    engine.queueUiEvent({platform::UiEvent::Kind::Click, a.object().ref()});
    engine.queueUiEvent({platform::UiEvent::Kind::Click, engine.findByName("level")->ref()});
    frames(1);  // the load, then the input queued for this frame
    EXPECT_EQ(a.clicks, 1);
    EXPECT_EQ(a.contacts, 1);  // still overlapping, not touching anew
    EXPECT_TRUE(doomed);
    frames(30);
    EXPECT_FALSE(doomed);
}

}  // namespace
