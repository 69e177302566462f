#pragma once
// The shop's paging buttons: both are wired to the same four objects, this page, the next page
// and the two pages' browse buttons; the forward one turns to the next page, the back one undoes
// it.
#include "platform/ui/button_script.h"

namespace shop {

class PageTurner : public platform::ButtonScript {
public:
    platform::ObjectRef thisPage, nextPage, thisPageButton, nextPageButton;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("thisplayer", thisPage);
        f("next", nextPage);
        f("butt", thisPageButton);
        f("butt2", nextPageButton);
    }

protected:
    void turn(bool forward) const {
        thisPage.setActive(!forward);
        nextPage.setActive(forward);
        thisPageButton.setActive(!forward);
        nextPageButton.setActive(forward);
    }
};

}  // namespace shop
