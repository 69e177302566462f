#pragma once
#include <string>
#include <vector>

#include "journal.h"
#include "platform/core/script.h"

namespace testkit {

// On a click copies `prefab` `count` times, 2 units apart along z from `at`, and journals each
// copy's name and whether it exists at once ("spawner.copy:Coin=yes").
class spawner final : public platform::Script {
public:
    platform::TemplateRef prefab;
    std::vector<float> at{0, 0, 0};
    int count = 1;
    std::string journal = kDefaultJournal;

    void fields(platform::Fields& f) override;
    void onClick() override;
};

}  // namespace testkit
