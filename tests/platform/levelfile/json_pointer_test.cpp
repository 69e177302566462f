// Error places are JSON pointers: a key holding "~" or "/" must still point at its own value.
#include <gtest/gtest.h>

#include "platform/levelfile/json_text.h"

namespace {

using platform::levelfile::childPointer;
using platform::levelfile::Json;
using platform::levelfile::pointerToken;

// Escapes object keys into JSON pointer tokens, "~" as "~0" and "/" as "~1", and follows the
// resulting pointers back to the values.
TEST(JsonPointer, KeysWithTildesAndSlashesEscapeToATokenThatFindsTheirValue) {
    struct Case {
        std::string key;
        std::string token;
    };
    // The key "~1" must become "~01", since an unescaped "~1" would read back as "/".
    const Case cases[] = {
        {"Timer", "Timer"},
        {"Hud/Timer", "Hud~1Timer"},
        {"a~b", "a~0b"},
        {"~1", "~01"},
        {"/~", "~1~0"},
        {"//", "~1~1"},
        {"text:Hud/", "text:Hud~1"},
        {"", ""},
    };
    Json doc = Json::object();
    // Storing the case number as the value makes a pointer to the wrong key show up as a wrong
    // number.
    for (std::size_t i = 0; i < std::size(cases); ++i) doc["outer"][cases[i].key] = i;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(pointerToken(c.key), c.token) << c.key;
        const std::string pointer = childPointer("/outer", c.key);
        EXPECT_EQ(pointer, "/outer/" + c.token);
        EXPECT_EQ(doc.at(Json::json_pointer(pointer)), i) << pointer;
    }
    EXPECT_EQ(childPointer("/objects", std::size_t{3}), "/objects/3");
}

}  // namespace
