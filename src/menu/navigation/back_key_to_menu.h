#pragma once
// The back key leads to the menu level.
#include "platform/core/script.h"

namespace menu {

class BackKeyToMenu final : public platform::Script {
public:
    void update() override;
};

}  // namespace menu
