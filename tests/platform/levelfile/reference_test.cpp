/*
 * Runs reference strings through parseReference, which gives either a parsed reference or nothing
 * and an error text. One table lists well-formed strings with every part they should yield, the
 * other malformed strings with a piece of the expected message. No engine or level is involved, so
 * only the syntax is tested here, not whether a target exists.
 */
#include "platform/levelfile/reference.h"

#include <gtest/gtest.h>

namespace platform::levelfile {
namespace {

// Parts that a text does not mention are expected at their defaults: empty strings, an empty path,
// and an ordinal of 1 even when no script is named.
struct Good {
    const char* text;
    Reference::Kind kind;
    bool relative;
    std::vector<std::string> path;
    std::string className;
    int ordinal;
    std::string method;
    std::string name;
};

class GoodReferenceTest : public ::testing::TestWithParam<Good> {};

TEST_P(GoodReferenceTest, ReadsEveryPart) {
    const Good& g = GetParam();
    std::string error;
    const auto ref = parseReference(g.text, error);
    // Fatal, unlike the checks below it, because they dereference ref.
    ASSERT_TRUE(ref) << g.text << ": " << error;
    EXPECT_EQ(ref->kind, g.kind);
    EXPECT_EQ(ref->relative, g.relative);
    EXPECT_EQ(ref->path, g.path);
    EXPECT_EQ(ref->className, g.className);
    EXPECT_EQ(ref->ordinal, g.ordinal);
    EXPECT_EQ(ref->method, g.method);
    EXPECT_EQ(ref->name, g.name);
}

using K = Reference::Kind;
// Dots split off a method only after a '#': "@/A.b/c.d#s#3.m" keeps A.b and c.d as object names,
// then gives script s, ordinal 3 and method m.
INSTANTIATE_TEST_SUITE_P(
    Forms, GoodReferenceTest,
    ::testing::Values(
        Good{"@/Runner", K::Object, false, {"Runner"}, "", 1, "", ""},
        Good{"@/Hud/Score Text (1)", K::Object, false, {"Hud", "Score Text (1)"}, "", 1, "", ""},
        Good{"@/Runner#die", K::Object, false, {"Runner"}, "die", 1, "", ""},
        Good{"@/Runner#die#2", K::Object, false, {"Runner"}, "die", 2, "", ""},
        Good{"@/Runner#slider.Slider_Changed2",
             K::Object,
             false,
             {"Runner"},
             "slider",
             1,
             "Slider_Changed2",
             ""},
        Good{"@/A.b/c.d#s#3.m", K::Object, false, {"A.b", "c.d"}, "s", 3, "m", ""},
        Good{"@.", K::Object, true, {}, "", 1, "", ""},
        Good{"@.#coins", K::Object, true, {}, "coins", 1, "", ""},
        Good{"@./Body/Slot", K::Object, true, {"Body", "Slot"}, "", 1, "", ""},
        Good{"template:block-1_a", K::Template, false, {}, "", 1, "", "block-1_a"},
        Good{"material:sky lagoon", K::Material, false, {}, "", 1, "", "sky lagoon"}));

class BadReferenceTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

// The second string of a pair must not be empty, since find would then succeed on any error.
TEST_P(BadReferenceTest, SaysWhatWasExpected) {
    std::string error;
    EXPECT_FALSE(parseReference(GetParam().first, error)) << GetParam().first;
    EXPECT_NE(error.find(GetParam().second), std::string::npos) << error;
}

// 99999999999 is all digits but does not fit a 32-bit int, so it must be refused rather than
// wrapped to some other ordinal.
INSTANTIATE_TEST_SUITE_P(
    Malformed, BadReferenceTest,
    ::testing::Values(std::pair{"Runner", "expected a reference"},
                      std::pair{"", "expected a reference"},
                      std::pair{"@Runner", "expected \"@/\""},
                      std::pair{"@/", "expected an object path"},
                      std::pair{"@/A//B", "expected an object path"},
                      std::pair{"@/A/", "expected an object path"},
                      std::pair{"@./", "expected an object path after \"@./\""},
                      std::pair{"@.Body", "expected \"@./Child\" or \"@.\""},
                      std::pair{"@/A#", "expected a script after '#'"},
                      std::pair{"@/A#die#", "expected a script after '#'"},
                      std::pair{"@/A#die#x", "expected a script after '#'"},
                      std::pair{"@/A#die#-1", "expected a script after '#'"},
                      std::pair{"@/A#die#99999999999", "expected a script after '#'"},
                      std::pair{"@/A#die.", "expected a script after '#'"},
                      std::pair{"template:", "expected \"template:NAME\""},
                      std::pair{"template:../../x", "expected \"template:NAME\""},
                      std::pair{"material:", "expected \"material:NAME\""}));

}  // namespace
}  // namespace platform::levelfile
