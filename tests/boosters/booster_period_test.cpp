// A booster's objects by upgrade level: the listed HUD timers of levels 0 to 4.
#include "boosters/common/booster_period.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/fixture.h"

namespace boosters_test {
namespace {

class BoosterPeriodTest : public testing_support::Fixture {};

TEST_F(BoosterPeriodTest, ALevelSwitchesOnlyItsOwnListedObject) {
    struct Case {
        int listed;  // how many objects the list holds
        int level;
        int shown;  // which one is shown then, -1 for none
    };
    for (const Case c : {Case{5, 0, 0}, Case{5, 4, 4}, Case{5, -1, -1}, Case{5, 5, -1},
                         Case{3, 2, 2}, Case{3, 3, -1}, Case{6, 5, -1}, Case{0, 0, -1}}) {
        std::vector<platform::ObjectRef> timers;
        for (int i = 0; i < c.listed; ++i) {
            platform::Object& timer = make("Timer");
            timer.setActive(false);
            timers.push_back(timer.ref());
        }
        boosters::setLevelObjectActive(c.level, true, timers);
        for (int i = 0; i < c.listed; ++i)
            EXPECT_EQ(timers[static_cast<std::size_t>(i)].activeSelf(), i == c.shown)
                << "level " << c.level << " of " << c.listed << ", object " << i;
    }
}

}  // namespace
}  // namespace boosters_test
