#pragma once
#include "platform/core/script.h"

namespace run {

// Moves `cyl` by dragging: each drag frame places it beside this object, pushed along z by the
// pointer's height on the screen.
class RotateToZ final : public platform::Script {
public:
    platform::ObjectRef cyl;

    void fields(platform::Fields& f) override { f("cyl", cyl); }
    void onDrag() override;
};

}  // namespace run
