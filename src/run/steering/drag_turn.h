#pragma once
#include "platform/core/script.h"

namespace run {

// Turns its object about the world's up axis by dragging, and tells the scenery which way the
// last drag went ("b": 1 dragging left, -1 dragging right).
class DragTurn final : public platform::Script {
public:
    void onDrag() override;

private:
    float degreesPerDrag = 20;
    int dragWay = 1;
};

}  // namespace run
