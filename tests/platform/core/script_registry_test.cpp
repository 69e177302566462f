/*
 * Checks that script classes register under names of their own, both in the shared registry the
 * linked scripts fill and in a local one given a deliberate clash.
 */
#include "platform/core/script_registry.h"

#include <gtest/gtest.h>

#include "platform/core/script.h"

namespace {

using platform::ScriptRegistry;

TEST(ScriptRegistryTest, EveryLinkedScriptClassHasItsOwnName) {
    // The test binary links the game's scripts and the test-only ones together.
    EXPECT_TRUE(ScriptRegistry::instance().duplicates().empty())
        << "registered twice: " << ScriptRegistry::instance().duplicates().front();
}

TEST(ScriptRegistryTest, ASecondRegistrationOfANameIsRecordedAndTheFirstKept) {
    ScriptRegistry registry;
    struct First : platform::Script {};
    struct Second : platform::Script {};
    registry.add("clash", [] { return std::make_unique<First>(); });
    // The second add does not replace the first factory, so create("clash") still builds a First,
    // while the name goes into duplicates once.
    registry.add("clash", [] { return std::make_unique<Second>(); });
    EXPECT_NE(dynamic_cast<First*>(registry.create("clash").get()), nullptr);
    EXPECT_EQ(registry.duplicates(), std::vector<std::string>{"clash"});
    EXPECT_EQ(registry.create("nothing"), nullptr);
}

}  // namespace
