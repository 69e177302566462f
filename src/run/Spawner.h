#pragma once
#include <vector>

#include "platform/core/script.h"

namespace run {

// Copies one of `cars` every `delayTimer` game seconds at x in [2, 5] (world x, not an offset from
// the spawner), on the spawner's own line.
class Spawner final : public platform::Script {
public:
    std::vector<platform::TemplateRef> cars;
    float delayTimer = 0;

    void fields(platform::Fields& f) override;
    void start() override { timer = delayTimer; }
    void update() override;

private:
    int carNo = 0;
    float timer = 0;
};

}  // namespace run
