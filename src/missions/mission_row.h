#pragma once
// One line of the missions panel: the text of the active mission in slot `slot` (1 to 3), how far
// it has come as a bar (`bar`, laid out across its parent up to the share done) and as "37 / 100"
// (`count`), and its reward (`reward`, "+150"). It follows the stored missions every frame, so a
// mission finished and replaced shows its successor at once.
#include "platform/core/script.h"

namespace missions {

class MissionRow final : public platform::Script {
public:
    int slot = 1;
    platform::LabelRef text, count, reward;
    platform::ObjectRef bar;

    void fields(platform::Fields& f) override;
    void start() override;
    void update() override { show(); }

private:
    void show();

    int shownDraw_ = -1;
    const void* shownTexts_ = nullptr;  // the language the text was made in
};

}  // namespace missions
