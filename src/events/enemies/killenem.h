#pragma once
#include "platform/core/script.h"

namespace boosters {

// On an enemy: when an object tagged "killenemy" touches it, removes `enemy` and shows the burst
// `particle`.
class killenem final : public platform::Script {
public:
    platform::ObjectRef enemy, particle;

    void fields(platform::Fields& f) override {
        f("enemy", enemy);
        f("particle", particle);
    }
    void onContact(platform::Object& other) override;
};

}  // namespace boosters
