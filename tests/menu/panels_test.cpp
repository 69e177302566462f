// The menu's panels: which objects each button shows and hides, and the button sets.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "menu/backshop.h"
#include "menu/buy.h"
#include "menu/close.h"
#include "menu/close1.h"
#include "menu/closebuy.h"
#include "menu/mission.h"
#include "menu/nextpage.h"
#include "menu/opensite.h"
#include "menu/settings.h"
#include "menu/starting.h"
#include "menu/upgrading.h"
#include "support/fixture.h"
#include "state/keys.h"

namespace {

using platform::Object;
using platform::ObjectRef;

const std::vector<std::string> kMainButtons{"start0", "shop0", "miss0", "upg0", "set0"};
const std::vector<std::string> kSecondSet{"start1", "shop1", "miss1", "upg1", "set1"};
const std::vector<std::string> kSettingsPanel{"soundoff", "soundon", "language", "quality", "ok"};
const std::vector<std::string> kUpgradesPanel{"shopupg", "magnupg", "shieldupg", "scooreupg",
                                              "ads"};
const std::vector<std::string> kBuyPanel{"but", "b1", "b2", "b3", "b4",
                                         "b5",  "b6", "b7", "b8", "back"};

// Every object of the menu by the name of the field it is wired into; the main buttons start shown,
// everything else hidden.
class MenuPanelsTest : public testing_support::Fixture {
protected:
    MenuPanelsTest() {
        for (const auto& name : kMainButtons) make(name);
        for (const auto* group : {&kSecondSet, &kSettingsPanel, &kUpgradesPanel, &kBuyPanel})
            for (const auto& name : *group) make(name).setActive(false);
        for (const char* name : {"missionbut", "faq", "sb1", "sb2", "sb3", "sback", "page2"})
            make(name).setActive(false);
        make("page1");
    }
    Object& make(const std::string& name) {
        Object& o = Fixture::make(name);
        objects_[name] = &o;
        return o;
    }
    ObjectRef ref(const std::string& name) { return objects_.at(name)->ref(); }
    bool shown(const std::string& name) { return objects_.at(name)->activeSelf(); }
    void expectShown(const std::vector<std::string>& names, bool expected) {
        for (const auto& name : names) EXPECT_EQ(shown(name), expected) << name;
    }
    // A button carrying a script of type T, wired by `wire`.
    template <class T, class Wire>
    Object& buttonWith(Wire wire) {
        Object& b = makeButton("button");
        attach<T>(b, [&](T& s) {
            s.yourButton = buttonRef(b);
            wire(s);
        });
        return b;
    }
    Object& settingsButton() {
        return buttonWith<menu::settings>([&](menu::settings& s) {
            s.set0 = ref("set0");
            s.start0 = ref("start0");
            s.shop0 = ref("shop0");
            s.miss0 = ref("miss0");
            s.upg0 = ref("upg0");
            s.soundoff = ref("soundoff");
            s.soundon = ref("soundon");
            s.language = ref("language");
            s.quality = ref("quality");
            s.ok = ref("ok");
        });
    }
    Object& missionButton() {
        return buttonWith<menu::mission>([&](menu::mission& s) {
            s.missionbut = ref("missionbut");
            s.start0 = ref("start0");
            s.shop0 = ref("shop0");
            s.miss0 = ref("miss0");
            s.upg0 = ref("upg0");
            s.set0 = ref("set0");
            s.ok = ref("ok");
            s.faq = ref("faq");
        });
    }
    Object& okButton() {
        return buttonWith<menu::close1>([&](menu::close1& s) {
            s.start0 = ref("start0");
            s.shop0 = ref("shop0");
            s.miss0 = ref("miss0");
            s.upg0 = ref("upg0");
            s.set0 = ref("set0");
            s.faq = ref("faq");
            s.soundoff = ref("soundoff");
            s.soundon = ref("soundon");
            s.language = ref("language");
            s.quality = ref("quality");
            s.ok = ref("ok");
        });
    }
    Object& upgradesButton() {
        return buttonWith<menu::upgrading>([&](menu::upgrading& s) {
            s.start0 = ref("start0");
            s.shop0 = ref("shop0");
            s.miss0 = ref("miss0");
            s.upg0 = ref("upg0");
            s.sets = ref("set0");
            s.shopupg = ref("shopupg");
            s.magnupg = ref("magnupg");
            s.shieldupg = ref("shieldupg");
            s.scooreupg = ref("scooreupg");
            s.ads = ref("ads");
        });
    }
    template <class T>
    void wireBuyPanel(T& s) {
        s.but = ref("but");
        s.b1 = ref("b1");
        s.b2 = ref("b2");
        s.b3 = ref("b3");
        s.b4 = ref("b4");
        s.b5 = ref("b5");
        s.b6 = ref("b6");
        s.b7 = ref("b7");
        s.b8 = ref("b8");
        s.back = ref("back");
    }

private:
    std::map<std::string, Object*> objects_;
};

TEST_F(MenuPanelsTest, StartingPicksTheButtonSetByStartlearning) {
    struct Case {
        int startlearning;
        bool firstShown, secondShown;
    };
    // 2 is a value no branch knows: the sets stay as the level laid them out.
    for (const Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, true, false}}) {
        SCOPED_TRACE(c.startlearning);
        prefs().setInt(keys::startlearning, c.startlearning);
        for (const auto& name : kMainButtons) ref(name).setActive(true);
        for (const auto& name : kSecondSet) ref(name).setActive(false);
        auto& holder = Fixture::make("Menu");
        attach<menu::starting>(holder, [&](menu::starting& s) {
            s.start0 = ref("start0");
            s.shop0 = ref("shop0");
            s.miss0 = ref("miss0");
            s.upg0 = ref("upg0");
            s.set0 = ref("set0");
            s.start1 = ref("start1");
            s.shop1 = ref("shop1");
            s.upg1 = ref("upg1");
            s.miss1 = ref("miss1");
            s.set1 = ref("set1");
        });
        frames();
        expectShown(kMainButtons, c.firstShown);
        expectShown(kSecondSet, c.secondShown);
        engine.destroyImmediate(holder);
    }
}

TEST_F(MenuPanelsTest, SettingsOpensInPlaceOfTheMainButtonsAndOkClosesIt) {
    auto& open = settingsButton();
    auto& ok = okButton();
    frames();
    click(open);
    expectShown(kMainButtons, false);
    expectShown(kSettingsPanel, true);
    click(ok);
    expectShown(kMainButtons, true);
    expectShown(kSettingsPanel, false);
}

TEST_F(MenuPanelsTest, OkLeavesTheMissionListToItsOwnCloseButton) {
    auto& open = missionButton();
    auto& ok = okButton();
    attach<menu::close>(ok, [&](menu::close& s) {
        s.yourButton = buttonRef(ok);
        s.closeobject = ref("missionbut");
    });
    frames();
    click(open);
    expectShown({"missionbut", "ok", "faq"}, true);
    expectShown(kMainButtons, false);
    // close1 alone keeps the list; the level's ok button also carries a `close` for it.
    engine.destroyImmediate(ok);
    auto& okWithoutClose = okButton();
    frames();
    click(okWithoutClose);
    EXPECT_TRUE(shown("missionbut"));
    expectShown({"ok", "faq"}, false);
    expectShown(kMainButtons, true);
}

TEST_F(MenuPanelsTest, TheOkButtonWithCloseHidesTheMissionListToo) {
    auto& open = missionButton();
    auto& ok = okButton();
    attach<menu::close>(ok, [&](menu::close& s) {
        s.yourButton = buttonRef(ok);
        s.closeobject = ref("missionbut");
    });
    frames();
    click(open);
    click(ok);
    expectShown({"missionbut", "ok", "faq"}, false);
}

TEST_F(MenuPanelsTest, OkNeverTouchesTheUpgradesPanelOrTheSecondSet) {
    auto& open = upgradesButton();
    auto& ok = okButton();
    ref("set1").setActive(true);
    frames();
    click(open);
    expectShown(kUpgradesPanel, true);
    expectShown(kMainButtons, false);
    click(ok);
    expectShown(kUpgradesPanel, true);
    EXPECT_TRUE(shown("set1"));
}

TEST_F(MenuPanelsTest, TheBuyPanelOpensOnClickAndTheBackKeyClosesIt) {
    auto& open = buttonWith<menu::buy>([&](menu::buy& s) { wireBuyPanel(s); });
    auto& keysObject = Fixture::make("Keys");
    attach<menu::closebuy>(keysObject, [&](menu::closebuy& s) { wireBuyPanel(s); });
    frames();
    click(open);
    expectShown(kBuyPanel, true);
    pressBack();
    expectShown(kBuyPanel, false);
    releaseBack();
    pressBack();  // already hidden: stays hidden
    expectShown(kBuyPanel, false);
}

TEST_F(MenuPanelsTest, CloseBuyAlsoSeesABackPressInTheFrameItStarts) {
    for (const auto& name : kBuyPanel) ref(name).setActive(true);
    auto& keysObject = Fixture::make("Keys");
    attach<menu::closebuy>(keysObject, [&](menu::closebuy& s) { wireBuyPanel(s); });
    pressBack();  // the script's first frame
    expectShown(kBuyPanel, false);
}

TEST_F(MenuPanelsTest, BackshopClosesTheShopSubMenu) {
    for (const char* name : {"sb1", "sb2", "sb3", "sback"}) ref(name).setActive(true);
    auto& back = buttonWith<menu::backshop>([&](menu::backshop& s) {
        s.b1 = ref("sb1");
        s.b2 = ref("sb2");
        s.b3 = ref("sb3");
        s.back = ref("sback");
    });
    frames();
    click(back);
    expectShown({"sb1", "sb2", "sb3", "sback"}, false);
}

TEST_F(MenuPanelsTest, NextPageTurnsOnceAndHasNoWayBack) {
    auto& next = buttonWith<menu::nextpage>([&](menu::nextpage& s) {
        s.firstpage = ref("page1");
        s.secondpage = ref("page2");
    });
    frames();
    click(next);
    EXPECT_FALSE(shown("page1"));
    EXPECT_TRUE(shown("page2"));
    click(next);
    EXPECT_FALSE(shown("page1"));
    EXPECT_TRUE(shown("page2"));
}

TEST_F(MenuPanelsTest, OpensiteHandsOnlyWebAddressesToTheBrowser) {
    struct Case {
        const char* link;
        bool opened;
    };
    for (const Case c : {Case{"https://www.example.com/drift-runner", true},
                         Case{"http://example.com", true}, Case{"file:///etc/passwd", false},
                         Case{"", false}, Case{"https://exa mple.com", false}}) {
        SCOPED_TRACE(c.link);
        const auto before = browser.opened().size();
        auto& site = buttonWith<menu::opensite>([&](menu::opensite& s) { s.link = c.link; });
        frames();
        click(site);
        EXPECT_EQ(browser.opened().size(), before + (c.opened ? 1 : 0));
        if (c.opened) {
            EXPECT_EQ(browser.opened().back(), c.link);
        }
    }
}

}  // namespace
