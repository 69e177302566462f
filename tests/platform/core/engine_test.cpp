/*
 * Runs a bare engine frame by frame and checks what scripts, handles and levels see, and in what
 * order. Most ordering tests attach scripts that append to one shared journal, run some frames,
 * and compare the whole journal with the expected sequence. Clicks, slider moves and the back key
 * are queued first and take effect only when the next frame runs. The remaining tests check
 * delayed destruction, level loads, the clock, screen points, lookups and the caps on copies
 * through the engine's own state and the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/core/template.h"
#include "platform/core/ui_element.h"
#include "support/fixture.h"

namespace {

using platform::Engine;
using platform::Object;
using platform::ObjectRef;
using platform::Script;
using platform::Vec3;

// One list for all scripts, so entries from different scripts show their order relative to each
// other. It outlives a single test and has to be emptied before each.
std::vector<std::string> journal;

// Writes each callback as the script's id and the event, as in "a.start". A contact entry ends
// with the other object's name, not its script's id, so tests that read contacts give both the
// same text.
class Journaled : public Script {
public:
    std::string id;
    void start() override { journal.push_back(id + ".start"); }
    void update() override { journal.push_back(id + ".update"); }
    void onClick() override { journal.push_back(id + ".click"); }
    void onContact(Object& other) override { journal.push_back(id + ".contact:" + other.name()); }
};

class EngineTest : public testing_support::Fixture {
protected:
    void SetUp() override { journal.clear(); }
    Journaled& journaled(Object& o, std::string id) {
        auto& j = attach<Journaled>(o);
        j.id = std::move(id);
        return j;
    }
};

// In the first frame every start comes before any update, instead of each script starting and
// updating in turn. The second frame adds updates only.
TEST_F(EngineTest, StartsRunOnceInLevelOrderBeforeUpdates) {
    Object& a = make("a");
    Object& b = make("b");
    journaled(a, "a");
    journaled(b, "b");
    frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update",
                                                 "a.update", "b.update"}));
}

TEST_F(EngineTest, InactiveAndDisabledScriptsNeitherStartNorUpdate) {
    Object& parent = make("parent");
    Object& child = make("child", &parent);
    journaled(child, "child");
    Object& other = make("other");
    // Two ways of being off: this script is disabled on an active object, while the child's script
    // is enabled under an inactive parent.
    journaled(other, "off").setEnabled(false);
    parent.setActive(false);
    frames(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    // The child keeps its own flag throughout, so switching the parent on is enough. The disabled
    // script stays silent, which is why only the child's entries follow.
    parent.setActive(true);
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.start", "child.update"}));
}

TEST_F(EngineTest, AScriptActivatedDuringUpdateStartsInTheNextFrame) {
    // Acts from update(), when the frame's start pass is already over. The script it switches on
    // must not update before it has started, so it waits for the next frame.
    struct Activator : Script {
        ObjectRef target;
        void update() override { target.setActive(true); }
    };
    Object& late = make("late");
    late.setActive(false);
    Object& a = make("a");
    attach<Activator>(a).target = late.ref();
    journaled(late, "late");
    frames(1);
    EXPECT_TRUE(journal.empty());
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.start", "late.update"}));
}

// Time comes before input, and input before start: a click in a level's first frame reaches a
// script before its start(), and sees that frame's clock.
TEST_F(EngineTest, InputComesAfterTimeAndBeforeStart) {
    // Notes the frame count at the click and then passes the call on, so the click still enters
    // the journal.
    struct Probe : Journaled {
        uint64_t clickFrame = 0;
        void onClick() override {
            clickFrame = time().frameCount;
            Journaled::onClick();
        }
    };
    Object& o = make("o");
    auto& probe = attach<Probe>(o);
    probe.id = "o";
    engine.queueUiEvent({platform::UiEvent::Kind::Click, o.ref()});
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"o.click", "o.start", "o.update"}));
    // The field begins at 0, so a 1 shows both that the click arrived and that the clock had
    // already moved on to the first frame.
    EXPECT_EQ(probe.clickFrame, 1u);
}

// A button script registers its click handler in start(); the button must be ready for a click
// in the frame after it was shown, since input comes before start in every frame.
TEST_F(EngineTest, AButtonShownByAClickTakesAClickInTheNextFrame) {
    struct Opener : Script {
        ObjectRef target;
        void onClick() override { target.setActive(true); }
    };
    // Counts clicks through a listener added in start(), so a click that arrives before start() is
    // not counted.
    struct Registrar : Script {
        int clicks = 0;
        void start() override {
            object().ui()->as<platform::Button>()->onClick.addListener(object().ref(),
                                                                       [this] { ++clicks; });
        }
    };
    Object& open = make("open");
    Object& panel = make("panel");
    panel.setUi(platform::UiElement(platform::Button{}, platform::RectLayout{}));
    panel.setActive(false);
    attach<Opener>(open).target = panel.ref();
    // Attached while the panel is off, so the first frame does not start it and no listener exists
    // yet.
    auto& registrar = attach<Registrar>(panel);
    frames(1);
    engine.queueUiEvent({platform::UiEvent::Kind::Click, open.ref()});
    frames(1);
    // In this frame the click switched the panel on during input, and the start pass that followed
    // registered the listener, in time for the click queued next.
    EXPECT_TRUE(registrar.started());
    engine.queueUiEvent({platform::UiEvent::Kind::Click, panel.ref()});
    frames(1);
    EXPECT_EQ(registrar.clicks, 1);
}

TEST_F(EngineTest, AStartThatShowsALaterScriptStartsItInThePassAndAnEarlierOneNextFrame) {
    // Switches its targets on in the middle of the start pass. The pass goes on from where it is,
    // so it still reaches scripts further on but does not go back to those it has passed.
    struct Shower : Script {
        std::vector<ObjectRef> targets;
        void start() override {
            for (auto& t : targets) t.setActive(true);
        }
    };
    Object& earlier = make("earlier");
    earlier.setActive(false);
    journaled(earlier, "earlier");
    // Objects are made in the order earlier, shower, later, and that order decides which target
    // the running pass can still reach.
    auto& shower = attach<Shower>(make("shower"));
    Object& later = make("later");
    later.setActive(false);
    journaled(later, "later");
    shower.targets = {earlier.ref(), later.ref()};
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"later.start", "later.update"}));
    // Now the earlier script starts, and the update pass takes both in script order, so its update
    // comes before the later one's.
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"later.start", "later.update", "earlier.start",
                                                 "earlier.update", "later.update"}));
}

// Scripts already started whose objects an update switches off and on: an update pass takes each
// script as it reaches it, so one switched on by an earlier script updates in that pass if it
// comes later in script order and from the next frame if it comes earlier; one switched off by
// an earlier script is skipped.
TEST_F(EngineTest, AnUpdateThatSwitchesStartedScriptsAffectsOnlyThoseLaterInThePass) {
    struct Switcher : Script {
        std::vector<ObjectRef> on, off;
        void update() override {
            for (auto& t : on) t.setActive(true);
            for (auto& t : off) t.setActive(false);
        }
    };
    Object& earlier = make("earlier");
    journaled(earlier, "earlier");
    Object& switcher = make("switcher");
    auto& switching = attach<Switcher>(switcher);
    // Kept disabled so that its update() does not interfere while the others are started and then
    // switched off.
    switching.setEnabled(false);
    Object& later = make("later");
    journaled(later, "later");
    Object& last = make("last");
    journaled(last, "last");
    frames(1);  // all three start and update
    earlier.setActive(false);
    later.setActive(false);
    frames(1);  // neither updates while off
    // Drops the start and update entries of the set-up frames, leaving only what the switcher
    // causes.
    journal.clear();
    switching.on = {earlier.ref(), later.ref()};
    switching.off = {last.ref()};
    switching.setEnabled(true);
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"later.update"}));
    // The earlier script is on from the beginning of this frame and so updates first. The last one
    // remains off and adds nothing.
    frames(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"later.update", "earlier.update", "later.update"}));
}

TEST_F(EngineTest, DestroyHappensAtTheEndOfTheFrameWithChildren) {
    // Asks for the destruction and looks at the handle straight after, within the same update(),
    // to show that the request is only carried out later.
    struct Destroyer : Script {
        ObjectRef target;
        bool sawAlive = false;
        void update() override {
            destroy(target);
            sawAlive = static_cast<bool>(target);  // still there for the rest of the frame
        }
    };
    Object& parent = make("parent");
    // Kept as a handle and not as a reference, because a handle can still be asked after its
    // object is gone.
    ObjectRef child = make("child", &parent).ref();
    Object& killer = make("killer");
    auto& d = attach<Destroyer>(killer);
    d.target = parent.ref();
    frames(1);
    EXPECT_TRUE(d.sawAlive);
    EXPECT_FALSE(d.target);
    EXPECT_FALSE(child);
    // Only the killer is left: parent and child went together.
    EXPECT_EQ(engine.objectCount(), 1u);
}

TEST_F(EngineTest, DelayedDestroyCountsGameTime) {
    ObjectRef o = make("o").ref();
    engine.destroy(o, 0.5f);
    // Half a second is 30 frames of 1/60 s, so after 29 frames the object must still be there and
    // the thirtieth removes it.
    frames(29);
    EXPECT_TRUE(o);
    frames(1);
    EXPECT_FALSE(o);
}

// A one-shot effect switched on stays on a tenth of a game second and then switches itself off,
// so the next coin that switches it on starts it again.
TEST_F(EngineTest, AOneShotEffectSwitchesItselfOffSoTheNextSwitchOnStartsItAgain) {
    Object& burst = make("Burst");
    burst.setActive(false);
    burst.addAudio(&audio).setOneShot(true);
    frames();
    burst.setActive(true);
    frames(5);  // 1/12 s
    EXPECT_TRUE(burst.activeSelf());
    // Seven frames make 0.117 s, past the tenth of a second that five frames had not reached.
    frames(2);
    EXPECT_FALSE(burst.activeSelf());
    burst.setActive(true);
    engine.setTimeScale(0);  // game time, not real time: a paused burst stays
    // Twenty frames would be a third of a second of real time, more than enough to switch the
    // effect off if real time counted.
    frames(20);
    EXPECT_TRUE(burst.activeSelf());
}

TEST_F(EngineTest, EmptyHandlesDoNothingAndSlotsAreNotConfused) {
    ObjectRef old = make("old").ref();
    // Destroyed at once and not at the end of a frame, so the slot is free for the very next
    // object.
    engine.destroyImmediate(*old.get());
    ObjectRef fresh = make("fresh").ref();
    EXPECT_EQ(fresh.slot(), old.slot());  // the slot is reused...
    EXPECT_FALSE(old);                    // ...but the old handle stays empty
    old.setActive(false);
    old->transform().setPosition({1, 2, 3});  // acts on a detached stand-in
    // The two calls through the old handle would have switched this object off and moved it if the
    // handle were matched by slot alone.
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(fresh->transform().position(), (platform::Vec3{0, 0, 0}));
    EXPECT_TRUE(platform::Log::contains("missing or destroyed"));
}

TEST_F(EngineTest, AnEmptyHandleLogsOnceHoweverOftenItIsUsed) {
    platform::Log::clear();
    ObjectRef gone = make("gone").ref();
    engine.destroy(gone);
    frames(1);
    // Six uses in all, through both setActive() and the arrow operator, and still a single log
    // line is expected.
    for (int i = 0; i < 3; ++i) {
        gone.setActive(true);
        gone->transform().setPosition({1, 0, 0});
    }
    const auto lines = platform::Log::lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("missing or destroyed") != std::string::npos;
                            }),
              1);
    // Using an empty handle must not add an object to the engine either.
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(EngineTest, ClicksReachListenersOnlyOnClickableButtonsOfActiveObjects) {
    Object& o = make("button");
    auto& ui = o.setUi(platform::UiElement(platform::Button{}, platform::RectLayout{}));
    auto& j = journaled(o, "b");
    int clicks = 0;
    // The listener and the script's own onClick() are two separate routes for one click, and the
    // test expects both to be blocked alike.
    ui.as<platform::Button>()->onClick.addListener(j.object().ref(), [&] { ++clicks; });
    frames(1);
    journal.clear();
    auto click = [&] {
        engine.queueUiEvent({platform::UiEvent::Kind::Click, o.ref()});
        frames(1);
    };
    // Of three clicks only this one counts. The second finds the button not interactable, and the
    // third finds it interactable again but on an inactive object.
    click();
    ui.as<platform::Button>()->interactable = false;
    click();
    ui.as<platform::Button>()->interactable = true;
    o.setActive(false);
    click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.click"), 1);
}

TEST_F(EngineTest, SliderEventsMoveOnlyInteractableSliders) {
    // Both rounds share one engine, so the second slider is made beside the first under the same
    // name. The event carries a handle and can reach only the one it was meant for.
    for (const bool interactable : {true, false}) {
        Object& o = make("steer");
        auto& ui = o.setUi(platform::UiElement(platform::Slider{}, platform::RectLayout{}));
        auto& slider = *ui.as<platform::Slider>();
        slider.min = -40;
        slider.max = 40;
        slider.interactable = interactable;
        int heard = 0;
        slider.onValueChanged.push_back({o.ref(), [&](float) { ++heard; }});
        // The value 12 lies inside the range of -40 to 40, so a slider that accepts the event
        // shows exactly 12 and one that refuses it stays at 0.
        engine.queueUiEvent({platform::UiEvent::Kind::SliderValue, o.ref(), {}, 12});
        frames(1);
        EXPECT_EQ(slider.value, interactable ? 12.0f : 0.0f) << interactable;
        EXPECT_EQ(heard, interactable ? 1 : 0) << interactable;
    }
}

TEST_F(EngineTest, BackKeyIsPressedAndReleasedForOneFrameEach) {
    std::vector<std::pair<bool, bool>> seen;
    // Records a pressed and released pair on every update, so the list holds one entry for each
    // frame run.
    struct Poller : Script {
        std::vector<std::pair<bool, bool>>* seen = nullptr;
        void update() override { seen->push_back({input().backPressed(), input().backReleased()}); }
    };
    attach<Poller>(make("p")).seen = &seen;
    engine.queueBack(true);
    frames(3);  // held for three frames: pressed only in the first
    engine.queueBack(false);
    frames(2);
    using P = std::pair<bool, bool>;
    // Press and release each show for a single frame: the first and the fourth of five. While the
    // key is merely held, both read false.
    EXPECT_EQ(seen,
              (std::vector<P>{
                  {true, false}, {false, false}, {false, false}, {false, true}, {false, false}}));
}

TEST_F(EngineTest, ContactsGoToBothObjectsOnceUntilTheyPart) {
    Object& a = make("a");
    Object& b = make("b");
    a.setCollider({});
    b.setCollider({});
    journaled(a, "a");
    journaled(b, "b");
    frames(3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.contact:b"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.contact:a"), 1);
    b.transform().setPosition({5, 0, 0});
    // This frame has to run while the objects are apart. Moved away and back between two frames,
    // they would overlap at both steps and no new contact would begin.
    frames(1);
    b.transform().setPosition({0, 0, 0});
    frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.contact:b"), 2);
}

TEST_F(EngineTest, AVolumeRemovedByAnEarlierHandlerTriggersNothing) {
    // Takes away the other object's volume from inside the contact callback, while the same pair
    // still has its second side to be told.
    struct Remover : Script {
        void onContact(Object& other) override { other.removeCollider(); }
    };
    Object& a = make("a");
    Object& b = make("b");
    a.setCollider({});
    b.setCollider({});
    attach<Remover>(a);
    journaled(b, "b");
    frames(2);
    // The contact goes to a first, whose handler removes b's volume, and b must then not hear of
    // it, in this frame or the next.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.contact:a"), 0);
}

// A level source of two levels made in code; level 2 always fails to prepare.
class CodeLevels : public platform::LevelSource {
public:
    // Counts levels actually built, not plans prepared, so it shows whether a request that was
    // replaced was ever carried out.
    int builds = 0;
    int levelCount() const override { return 3; }
    // Fails before anything is built, with the reason in error and a null plan, so the engine can
    // still keep the level it has.
    std::unique_ptr<Plan> prepare(int index, std::string& error) override {
        if (index == 2) {
            error = "broken on purpose";
            return nullptr;
        }
        // Carries its own copy of the index and a pointer back to the source, which must still
        // exist when build() runs.
        struct P : Plan {
            CodeLevels* source;
            int index;
            void build(Engine& e) override {
                ++source->builds;
                e.createObject("level" + std::to_string(index));
            }
        };
        auto p = std::make_unique<P>();
        p->source = this;
        p->index = index;
        return p;
    }
};

TEST_F(EngineTest, LevelLoadsApplyAfterTheFrameLastRequestWinsSurvivorsStay) {
    CodeLevels codeLevels;
    engine.setLevelSource(&codeLevels);
    ASSERT_TRUE(engine.loadLevelNow(0));
    Object& keeper = make("keeper");
    keeper.setSurvivesLoads(true);
    // Replaced by the request for level 0 on the next line. Had both been carried out, the count
    // of builds below would be 3.
    engine.loadLevel(1);
    engine.loadLevel(0);
    EXPECT_NE(engine.findByName("level0"), nullptr);  // nothing happens before the next frame
    frames(1);
    // One build for loadLevelNow() and one for the last request. Level 0 is built afresh although
    // it was already the current level.
    EXPECT_EQ(codeLevels.builds, 2);
    EXPECT_EQ(engine.levelIndex(), 0);
    EXPECT_NE(engine.findByName("keeper"), nullptr);
    // The keeper and the new level0 object; the old level0 object is gone.
    EXPECT_EQ(engine.objectCount(), 2u);
}

TEST_F(EngineTest, ALevelThatFailsToPrepareKeepsTheCurrentOne) {
    CodeLevels codeLevels;
    engine.setLevelSource(&codeLevels);
    ASSERT_TRUE(engine.loadLevelNow(1));
    engine.setTimeScale(0.5f);
    // The source returns no plan for index 2, so the current level, its objects and the time scale
    // must all stay.
    engine.loadLevel(2);
    frames(1);
    EXPECT_EQ(engine.levelIndex(), 1);
    EXPECT_NE(engine.findByName("level1"), nullptr);
    EXPECT_EQ(engine.lastLevelError(), "broken on purpose");
    EXPECT_FLOAT_EQ(engine.timeScale(), 0.5f);  // loads leave the time scale alone
    // The source itself would return a plan for index 7, so it is the engine that refuses an index
    // beyond the level count of 3.
    EXPECT_FALSE(engine.loadLevelNow(7));
}

TEST_F(EngineTest, FrameTimeIsCappedAndScaled) {
    engine.setTimeScale(2);
    // The five seconds are first cut to a third of a second and then doubled by the time scale,
    // giving 2/3. Scaling first and capping afterwards would give 1/3.
    engine.frame(5.0);
    EXPECT_FLOAT_EQ(engine.time().deltaTime, 2.0f / 3.0f);
    EXPECT_NEAR(engine.time().time, 2.0 / 3.0, 1e-6);
    // A negative scale becomes 0, so game time can stop but not run backwards.
    engine.setTimeScale(-1);
    EXPECT_EQ(engine.timeScale(), 0.0f);
}

TEST_F(EngineTest, FrameTimesOutsideTheRangeAreBroughtIntoIt) {
    // Negative and NaN frame times count as nothing, an infinite one as the cap of a third of a
    // second, and 0.25 passes unchanged.
    const struct {
        double realDt, counted;
    } cases[] = {{-1, 0}, {std::nan(""), 0}, {HUGE_VAL, 1.0 / 3.0}, {0.25, 0.25}};
    double clock = 0;
    for (const auto& c : cases) {
        engine.frame(c.realDt);
        // The sum is checked after every case, because a NaN added to the clock once would make
        // every later reading NaN too.
        clock += c.counted;
        EXPECT_NEAR(engine.time().unscaledDeltaTime, c.counted, 1e-6) << c.realDt;
        EXPECT_NEAR(engine.time().time, clock, 1e-6) << c.realDt;
    }
}

// Screen points (pixels from the bottom left, z the distance ahead) through a main camera with a
// 90 degree view on a 540 x 960 screen: the top edge at distance d is d above the centre line.
TEST_F(EngineTest, ScreenPointsBecomeWorldPointsThroughTheMainCamera) {
    // At distance 10 the top edge is 10 up and the right edge 10 * 540 / 960 = 5.625 across. In
    // the last case the camera stands at z = 3 with its right along -z, so the right edge lands at
    // 3 - 5.625 = -2.625.
    const struct {
        Vec3 cameraAt, cameraAngles, screen, world;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {270, 480, 10}, {0, 0, 10}},
        {{0, 0, 0}, {0, 0, 0}, {540, 960, 10}, {5.625f, 10, 10}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 4}, {-2.25f, -4, 4}},
        {{1, 2, 3}, {0, 90, 0}, {270, 480, 10}, {11, 2, 3}},        // turned to look along +x
        {{1, 2, 3}, {0, 90, 0}, {540, 480, 10}, {11, 2, -2.625f}},  // its right is -z
    };
    Object& cam = make("cam");
    platform::Camera c;
    // The conversion goes through the camera marked as main, so this flag has to be set.
    c.main = true;
    c.fov = 90;
    cam.addCamera(c);
    engine.setScreenSize({540, 960});
    for (const auto& k : cases) {
        // Position and angles are both set for each case, so none depends on the one before.
        cam.transform().setPosition(k.cameraAt);
        cam.transform().setEulerAngles(k.cameraAngles);
        const Vec3 w = engine.screenToWorldPoint(k.screen);
        EXPECT_NEAR(w.x, k.world.x, 1e-3f);
        EXPECT_NEAR(w.y, k.world.y, 1e-3f);
        EXPECT_NEAR(w.z, k.world.z, 1e-3f);
    }
    cam.setActive(false);  // no main camera: the point stays as it is
    const Vec3 same = engine.screenToWorldPoint({270, 480, 10});
    EXPECT_EQ(same, (Vec3{270, 480, 10}));
}

TEST_F(EngineTest, FindsByPathNameAndTagInLevelOrder) {
    Object& top = make("Top");
    Object& mid = make("Mid", &top);
    Object& leaf = make("Leaf", &mid);
    leaf.setTag("coin");
    // A second object of the same name, made later and without a parent. The search by name must
    // return the nested one, which comes first in level order.
    Object& second = make("Leaf");
    EXPECT_EQ(engine.find("/Top/Mid/Leaf"), &leaf);
    EXPECT_EQ(engine.find("Top/Mid"), &mid);
    // The first part of the path exists and the second does not, so the whole search yields null
    // instead of stopping at Top.
    EXPECT_EQ(engine.find("/Top/Nope"), nullptr);
    EXPECT_EQ(engine.findByName("Leaf"), &leaf);
    EXPECT_EQ(engine.findWithTag("coin"), &leaf);
    EXPECT_EQ(leaf.path(), "/Top/Mid/Leaf");
    EXPECT_NE(&second, &leaf);
}

// One object per copy, made in code.
class OneObjectTemplate final : public platform::Template {
public:
    // Hands out a reference, so the name has to live in a member and not in a temporary.
    const std::string& name() const override { return name_; }
    // Ignores the position and rotation passed in and makes a single object, so the number of
    // copies equals the number of objects added.
    ObjectRef instantiate(Engine& engine, Vec3, platform::Quat, Object* parent) const override {
        return engine.createObject(name_, parent).ref();
    }

private:
    std::string name_ = "Cell";
};

TEST_F(EngineTest, CopiesPastTheCapsAreRefusedWithOneLogLineAndTheCause) {
    const OneObjectTemplate cell;
    platform::Log::clear();
    std::size_t made = 0;
    // Asks for five more than a frame allows. Each refused copy comes back as an empty handle and
    // adds 0 to the count.
    for (std::size_t i = 0; i < Engine::kMaxCopiesPerFrame + 5; ++i)
        made += static_cast<bool>(engine.instantiate(cell, {}, {}));
    EXPECT_EQ(made, Engine::kMaxCopiesPerFrame);
    EXPECT_NE(engine.overload().find("copies made in one frame"), std::string::npos);
    // The allowance is counted by frame, so one frame has to pass before copies are made again.
    frames(1);
    EXPECT_TRUE(engine.instantiate(cell, {}, {}));  // a new frame, a new allowance

    while (engine.objectCount() < Engine::kMaxLiveObjects) make("Filler");
    // The fillers brought the engine to its limit of live objects, a different cap from the one
    // above. Asking twice shows that the repeat adds no log line.
    EXPECT_FALSE(engine.instantiate(cell, {}, {}));
    EXPECT_FALSE(engine.instantiate(cell, {}, {}));
    const auto lines = platform::Log::lines();
    // Seven copies were refused, five by the first cap and two by the second, so the number of
    // lines follows the caps and not the refusals.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("refused") != l.npos; }),
              2);  // one for each cap
    EXPECT_TRUE(platform::Log::contains("live objects, the most the game holds is 200000"));
    // The first cause is the one reported.
    EXPECT_NE(engine.overload().find("copies made in one frame"), std::string::npos);
}

}  // namespace
