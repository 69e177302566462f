#pragma once
#include "platform/core/script.h"

namespace events {

// On an enemy: when an object tagged "killenemy" touches it, removes `enemy` and shows the burst
// `particle`.
class KnockOutOnHit final : public platform::Script {
public:
    platform::ObjectRef enemy, burst;

    void fields(platform::Fields& f) override {
        f("enemy", enemy);
        f("particle", burst);
    }
    void onContact(platform::Object& other) override;
};

}  // namespace events
