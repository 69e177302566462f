#pragma once
#include "platform/core/script.h"

namespace testkit {

// On a contact removes the other object's trigger volume and counts it in "removals". Put on
// both objects of a pair, only the first handler of the pair runs: the second one's volume is
// gone by then.
class volumeremover final : public platform::Script {
public:
    void onContact(platform::Object& other) override;
};

}  // namespace testkit
