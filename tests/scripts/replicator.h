#pragma once
#include "platform/core/script.h"

namespace testkit {

// Copies `prefab` once in every frame. A template whose replicator names the template itself
// doubles the objects every frame, the way a mistaken level could.
class replicator final : public platform::Script {
public:
    platform::TemplateRef prefab;

    void fields(platform::Fields& f) override { f("prefab", prefab); }
    void update() override;
};

}  // namespace testkit
