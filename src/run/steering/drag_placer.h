#pragma once
#include "platform/core/script.h"

namespace run {

// Moves `cyl` by dragging: each drag frame places it beside this object, pushed along z by the
// pointer's height on the screen.
class DragPlacer final : public platform::Script {
public:
    platform::ObjectRef target;

    void fields(platform::Fields& f) override { f("cyl", target); }
    void onDrag() override;
};

}  // namespace run
