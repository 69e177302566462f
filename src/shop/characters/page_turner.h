#pragma once
// The shop's paging buttons: both are wired to the same four objects, this page, the next page
// and the two pages' browse buttons; the forward one turns to the next page, the back one undoes
// it.
#include "platform/ui/button_script.h"

namespace shop {

class PageTurner : public platform::ButtonScript {
public:
    platform::ObjectRef thisplayer, next, butt, butt2;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("thisplayer", thisplayer);
        f("next", next);
        f("butt", butt);
        f("butt2", butt2);
    }

protected:
    void turn(bool forward) const {
        thisplayer.setActive(!forward);
        next.setActive(forward);
        butt.setActive(!forward);
        butt2.setActive(forward);
    }
};

}  // namespace shop
