// The menu's panels: which objects each button shows and hides, and the button sets.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "menu/panels/close_shop_menu_button.h"
#include "menu/panels/hide_button.h"
#include "menu/panels/menu_button_sets.h"
#include "menu/panels/next_page_button.h"
#include "menu/panels/open_missions_button.h"
#include "menu/panels/panel_ok_button.h"
#include "menu/panels/website_button.h"
#include "menu/settings/open_settings_button.h"
#include "shop/stock/boosters_panel_back_key.h"
#include "shop/stock/open_boosters_panel_button.h"
#include "shop/upgrades/open_upgrades_button.h"
#include "state/keys.h"
#include "support/fixture.h"

namespace {

using platform::Object;
using platform::ObjectRef;

// Clicks the menu's buttons, or presses the back key, and checks which objects are shown
// afterwards. The fixture makes the menu objects once per test and finds them by name. Most of
// these names are also the field names of the scripts, so one list of names serves both to wire a
// button and to check the result. A script has to get a frame to start before its button is
// clicked, which is why frames() stands between making a button and clicking it.
const std::vector<std::string> kMainButtons{"start0", "shop0", "miss0", "upg0", "set0"};
const std::vector<std::string> kSecondSet{"start1", "shop1", "miss1", "upg1", "set1"};
// The ok object is listed here, but the mission list shows and hides the same one.
const std::vector<std::string> kSettingsPanel{"soundoff", "soundon", "language", "quality", "ok"};
const std::vector<std::string> kUpgradesPanel{"shopupg", "magnupg", "shieldupg", "scooreupg",
                                              "ads"};
// These eight go to the scripts as one list field, while kBuyPanel below adds the backdrop and the
// back button for the checks. A part must be in both lists: the constructor makes objects from
// kBuyPanel only, and ref() throws for a name it did not make.
const std::vector<std::string> kBuyPanelParts{"b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8"};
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
        // The first page starts shown and the second hidden, so turning the page has to change
        // both.
        make("page1");
    }
    // Hides the fixture's function of the same name so that the object can also be looked up
    // later. A second object of the same name would take the first one's place in the map. Helpers
    // such as the "Menu" and "Keys" objects are made with Fixture::make directly and stay out of
    // it.
    Object& make(const std::string& name) {
        Object& o = Fixture::make(name);
        objects_[name] = &o;
        return o;
    }
    // A misspelt name throws here and fails the test, where operator[] would quietly add a null
    // pointer.
    ObjectRef ref(const std::string& name) { return objects_.at(name)->ref(); }
    bool shown(const std::string& name) { return objects_.at(name)->activeSelf(); }
    void expectShown(const std::vector<std::string>& names, bool expected) {
        for (const auto& name : names) EXPECT_EQ(shown(name), expected) << name;
    }
    // A button carrying a script of type T, its fields wired to the objects of those names.
    template <class T>
    Object& buttonWith(const std::vector<std::string>& fields,
                       std::vector<testing_support::Wiring> more = {}) {
        // The clicked button is a new object, apart from the menu objects in the map. The one
        // named ok can therefore be hidden by a click without taking the clicked button away.
        // Fields whose name differs from their object's name come in through more.
        Object& b = makeButton("button");
        more.push_back({"yourButton", b});
        attach<T>(b, wiringOf(fields, std::move(more)));
        return b;
    }
    // Each field wired to the object of its own name, then `more`.
    std::vector<testing_support::Wiring> wiringOf(const std::vector<std::string>& fields,
                                                  std::vector<testing_support::Wiring> more = {}) {
        for (const auto& name : fields) more.push_back({name, ref(name)});
        return more;
    }
    // The boosters panel as its scripts take it: the backdrop, the list of its parts, the back
    // button.
    std::vector<testing_support::Wiring> buyPanelWiring(
        std::vector<testing_support::Wiring> more = {}) {
        // The parts field takes all eight references at once, in the order b1 to b8; the backdrop
        // and the back button are fields of their own.
        std::vector<ObjectRef> parts;
        for (const auto& name : kBuyPanelParts) parts.push_back(ref(name));
        more.push_back({"but", ref("but")});
        more.push_back({"parts", parts});
        more.push_back({"back", ref("back")});
        return more;
    }
    Object& settingsButton() {
        return buttonWith<menu::OpenSettingsButton>({"set0", "start0", "shop0", "miss0", "upg0",
                                                     "soundoff", "soundon", "language", "quality",
                                                     "ok"});
    }
    Object& missionButton() {
        return buttonWith<menu::OpenMissionsButton>(
            {"missionbut", "start0", "shop0", "miss0", "upg0", "set0", "ok", "faq"});
    }
    // No field here leads to the mission list, the upgrades panel or the second button set. That
    // is why a click on this button leaves them as they are, and why the mission list needs a
    // HideButton beside it.
    Object& okButton() {
        return buttonWith<menu::PanelOkButton>({"start0", "shop0", "miss0", "upg0", "set0", "faq",
                                                "soundoff", "soundon", "language", "quality",
                                                "ok"});
    }
    // This script calls its field for the settings button sets, so set0 is wired by hand instead
    // of by its own name.
    Object& upgradesButton() {
        return buttonWith<shop::OpenUpgradesButton>({"start0", "shop0", "miss0", "upg0", "shopupg",
                                                     "magnupg", "shieldupg", "scooreupg", "ads"},
                                                    {{"sets", ref("set0")}});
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
        // Every case begins from the level's layout. The case with 1 leaves the sets swapped, and
        // the case with 2, which changes nothing, would otherwise find that swap and fail.
        for (const auto& name : kMainButtons) ref(name).setActive(true);
        for (const auto& name : kSecondSet) ref(name).setActive(false);
        auto& holder = Fixture::make("Menu");
        // The inner call's wirings become the starting list of the outer one, so the script gets
        // the ten fields of both sets together.
        attach<menu::MenuButtonSets>(holder, wiringOf(kMainButtons, wiringOf(kSecondSet)));
        frames();
        expectShown(kMainButtons, c.firstShown);
        expectShown(kSecondSet, c.secondShown);
        // Without this, the script of one case would still be there when the next case changes the
        // key.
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
    attach<menu::HideButton>(ok, {{"yourButton", ok}, {"closeobject", ref("missionbut")}});
    frames();
    click(open);
    expectShown({"missionbut", "ok", "faq"}, true);
    expectShown(kMainButtons, false);
    // close1 alone keeps the list; the level's ok button also carries a `close` for it.
    engine.destroyImmediate(ok);
    // The mission list is still open from the click above. Only the ok button is replaced, and the
    // new script needs a frame of its own before it can be clicked.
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
    // Two scripts sit on one button and both answer the same click: PanelOkButton hides ok and
    // faq, HideButton hides the mission list.
    attach<menu::HideButton>(ok, {{"yourButton", ok}, {"closeobject", ref("missionbut")}});
    frames();
    click(open);
    click(ok);
    expectShown({"missionbut", "ok", "faq"}, false);
}

TEST_F(MenuPanelsTest, OkNeverTouchesTheUpgradesPanelOrTheSecondSet) {
    auto& open = upgradesButton();
    auto& ok = okButton();
    // The second set starts hidden, so one of its buttons is shown by hand; otherwise a click that
    // hid it could not be noticed.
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
    auto& open = buttonWith<shop::OpenBoostersPanelButton>({}, buyPanelWiring());
    auto& keysObject = Fixture::make("Keys");
    // Both scripts get the same wiring, so the back key closes the very ten objects that the click
    // opened.
    attach<shop::BoostersPanelBackKey>(keysObject, buyPanelWiring());
    frames();
    click(open);
    expectShown(kBuyPanel, true);
    pressBack();
    expectShown(kBuyPanel, false);
    // The key is let go first, so that the next call is a new press and not the old one still
    // held.
    releaseBack();
    pressBack();  // already hidden: stays hidden
    expectShown(kBuyPanel, false);
}

TEST_F(MenuPanelsTest, CloseBuyAlsoSeesABackPressInTheFrameItStarts) {
    // The panel is shown by hand because no open button takes part here. The missing frames()
    // before the press is the point of the test: the script must see a press that comes in its
    // first frame.
    for (const auto& name : kBuyPanel) ref(name).setActive(true);
    auto& keysObject = Fixture::make("Keys");
    attach<shop::BoostersPanelBackKey>(keysObject, buyPanelWiring());
    pressBack();  // the script's first frame
    expectShown(kBuyPanel, false);
}

TEST_F(MenuPanelsTest, BackshopClosesTheShopSubMenu) {
    for (const char* name : {"sb1", "sb2", "sb3", "sback"}) ref(name).setActive(true);
    // The fields b1, b2, b3 and back carry the same names as objects of the boosters panel, so the
    // sub-menu's objects are called sb1 to sb3 and sback and are wired explicitly.
    auto& back = buttonWith<menu::CloseShopMenuButton>(
        {}, {{"b1", ref("sb1")}, {"b2", ref("sb2")}, {"b3", ref("sb3")}, {"back", ref("sback")}});
    frames();
    click(back);
    expectShown({"sb1", "sb2", "sb3", "sback"}, false);
}

TEST_F(MenuPanelsTest, NextPageTurnsOnceAndHasNoWayBack) {
    auto& next = buttonWith<menu::NextPageButton>(
        {}, {{"firstpage", ref("page1")}, {"secondpage", ref("page2")}});
    frames();
    click(next);
    EXPECT_FALSE(shown("page1"));
    EXPECT_TRUE(shown("page2"));
    // A script that toggled the pages would bring page1 back on this click.
    click(next);
    EXPECT_FALSE(shown("page1"));
    EXPECT_TRUE(shown("page2"));
}

TEST_F(MenuPanelsTest, OpensiteHandsOnlyWebAddressesToTheBrowser) {
    struct Case {
        const char* link;
        bool opened;
    };
    // Both http and https pass. A file address, an empty link and an https address with a space in
    // its host must not reach the browser.
    for (const Case c : {Case{"https://www.example.com/drift-runner", true},
                         Case{"http://example.com", true}, Case{"file:///etc/passwd", false},
                         Case{"", false}, Case{"https://exa mple.com", false}}) {
        SCOPED_TRACE(c.link);
        // The list of opened addresses grows over the cases, so each case compares with its own
        // starting size: the second starts at 1 and expects 2, the third starts at 2 and expects 2
        // again.
        const auto before = browser.opened().size();
        auto& site = buttonWith<menu::WebsiteButton>({}, {{"link", c.link}});
        frames();
        click(site);
        EXPECT_EQ(browser.opened().size(), before + (c.opened ? 1 : 0));
        if (c.opened) {
            // The link must arrive unchanged. It is compared only after an opening, since a
            // refused case would find the address of an earlier one here.
            EXPECT_EQ(browser.opened().back(), c.link);
        }
    }
}

}  // namespace
