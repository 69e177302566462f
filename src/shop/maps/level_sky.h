#pragma once
// Gives the level the sky `redcosmos` when it starts. The other three materials are wired by the
// level and not applied.
#include "platform/core/script.h"

namespace shop {

class LevelSky final : public platform::Script {
public:
    platform::MaterialRef redcosmos, lagoon, blackhole, cyber;

    void fields(platform::Fields& f) override {
        f("redcosmos", redcosmos);
        f("lagoon", lagoon);
        f("blackhole", blackhole);
        f("cyber", cyber);
    }
    void start() override;
};

}  // namespace shop
