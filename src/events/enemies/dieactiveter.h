#pragma once
#include "platform/core/script.h"

namespace boosters {

// Shows `activ` 0.3 game seconds after its own object is first shown (an enemy's harmful part
// arms a moment after the enemy appears).
class dieactiveter final : public platform::Script {
public:
    platform::ObjectRef activ;

    void fields(platform::Fields& f) override { f("activ", activ); }
    void start() override { startSequence(ExampleCoroutine()); }

private:
    platform::Sequence ExampleCoroutine();
};

}  // namespace boosters
