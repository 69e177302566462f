#pragma once
// The moment a mission is finished: `banner` shows for `seconds` (real seconds, so a pause or a
// slow motion does not hold it) with the finished mission's text in `text` and its reward in
// `reward`; the level gives the banner its chime, which plays as it appears. It watches the count
// of finished missions, so it shows whatever finished them: a run, a purchase.
#include "platform/core/script.h"

namespace missions {

class MissionBanner final : public platform::Script {
public:
    platform::ObjectRef banner;
    platform::LabelRef text, reward;
    float seconds = 2.5f;

    void fields(platform::Fields& f) override;
    void start() override;
    void update() override;

private:
    void showFinished();

    int finished_ = 0;
    double hideAt_ = 0;
    bool reshow_ = false;  // hidden for one frame so that a second finish chimes again
};

}  // namespace missions
