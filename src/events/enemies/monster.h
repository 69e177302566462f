#pragma once
#include "platform/core/script.h"

namespace boosters {

// On an enemy: when an object tagged "monster" touches it, shows the burst `particle` and removes
// `mon`.
class monster final : public platform::Script {
public:
    platform::ObjectRef mon, particle;

    void fields(platform::Fields& f) override {
        f("mon", mon);
        f("particle", particle);
    }
    void onContact(platform::Object& other) override;
};

}  // namespace boosters
