#pragma once
#include "platform/core/script.h"

namespace events {

// On an enemy: when an object tagged "monster" touches it, shows the burst `particle` and removes
// `mon`.
class KnockOutByMonster final : public platform::Script {
public:
    platform::ObjectRef enemy, burst;

    void fields(platform::Fields& f) override {
        f("mon", enemy);
        f("particle", burst);
    }
    void onContact(platform::Object& other) override;
};

}  // namespace events
