#pragma once
#include "shop/characters/page_turner.h"

namespace shop {

// Pages forward through the shop's characters: hides this page and its browse button, shows the
// next page and its own.
class NextCharacterButton final : public PageTurner {
public:
    void TaskOnClick() override { turn(true); }
};

}  // namespace shop
