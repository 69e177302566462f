#pragma once
#include "platform/core/script.h"

namespace events {

// Shows `activ` 0.3 game seconds after its own object is first shown (an enemy's harmful part
// arms a moment after the enemy appears).
class DelayedArming final : public platform::Script {
public:
    platform::ObjectRef harmfulPart;

    void fields(platform::Fields& f) override { f("activ", harmfulPart); }
    void start() override { startSequence(armLater()); }

private:
    platform::Sequence armLater();
};

}  // namespace events
