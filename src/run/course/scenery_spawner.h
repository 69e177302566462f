#pragma once
#include <vector>

#include "platform/core/script.h"

namespace run {

// The moving spawner's spawning: copies one of `cars` at x in [2, 5] every "delayTimerX" game
// seconds (0.34 s, then 0.85 s from 20 s on), starting in its first frame.
class ScenerySpawner final : public platform::Script {
public:
    std::vector<platform::TemplateRef> templates;

    void fields(platform::Fields& f) override;
    void start() override { timer = interval; }
    void update() override;

private:
    int lastPick = 0;
    float interval = 0;
    float timer = 0;
};

}  // namespace run
