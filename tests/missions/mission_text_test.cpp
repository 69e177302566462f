// Numbers in mission texts as each language writes them: grouped by threes from 1,000 up, with the
// language's own separator (a no-break space where a plain one could split the number).
#include "missions/mission_text.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(MissionText, DigitsAreGroupedByThreesFromAThousandUp) {
    struct Case {
        long long n;
        const char* separator;
        const char* shown;
    };
    for (const Case c : {Case{0, ",", "0"}, Case{999, ",", "999"}, Case{1000, ",", "1,000"},
                         Case{12500, ".", "12.500"}, Case{250000, ",", "250,000"},
                         Case{1234567, "\u00a0", "1\u00a0234\u00a0567"}, Case{-4500, ",", "-4,500"},
                         Case{LLONG_MIN, ",", "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(missions::groupedDigits(c.n, c.separator), c.shown) << c.n;
}

TEST(MissionText, EveryNumberSlotTakesTheNumber) {
    EXPECT_EQ(missions::withNumber("Score {n} points, {n} at most", "1,000"),
              "Score 1,000 points, 1,000 at most");
    EXPECT_EQ(missions::withNumber("no slot", "5"), "no slot");
    EXPECT_EQ(missions::withNumber("{n}{n}", "{n}"), "{n}{n}") << "a number never refills itself";
}

}  // namespace
