#pragma once
#include "shop/characters/page_turner.h"

namespace shop {

// Pages back: wired to the same four objects as the forward button, it undoes its click.
class PreviousCharacterButton final : public PageTurner {
public:
    void TaskOnClick() override { turn(false); }
};

}  // namespace shop
