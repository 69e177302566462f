// Wiring a script's fields by name: what binds, and that every mistake stops the test.
#include "wiring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace testing_support {
namespace {

using platform::Object;

// Runs wire() against a script that declares number, flag, text, reference and list fields, then
// reads the script's members directly to see what arrived. gtest builds the fixture anew for each
// test, so each one starts with a fresh Wirable holding its default values. The success tests
// compare members with what was wired or left alone. The failure test feeds in one bad wiring
// after another and looks for a fragment of the error text.
class Target final : public platform::Script {};
class Other final : public platform::Script {};

// The number, flag and text defaults differ from the values wired in the tests, so a field that
// was never written shows up in the checks.
class Wirable final : public platform::Script {
public:
    int count = -1;
    float speed = -1;
    bool on = false;
    std::string link = "unset";
    platform::ObjectRef thing, cleared;
    platform::ButtonRef button;
    platform::LabelRef label;
    platform::ScriptRef<Target> target;
    platform::TemplateRef spawn;
    platform::MaterialRef paint;
    std::vector<platform::ObjectRef> things;
    std::vector<platform::TemplateRef> spawns;
    std::vector<float> steps;

    // The names given here, not the member names, are what a wiring has to match. Their order
    // matters too: the unknown-name case expects the message to list "count, speed, on," in that
    // sequence.
    void fields(platform::Fields& f) override {
        f("count", count);
        f("speed", speed);
        f("on", on);
        f("link", link);
        f("thing", thing);
        f("cleared", cleared);
        f("button", button);
        f("label", label);
        f("target", target);
        f("spawn", spawn);
        f("paint", paint);
        f("things", things);
        f("spawns", spawns);
        f("steps", steps);
    }
};

class WiringTest : public Fixture {
protected:
    Object& holder = make("Holder");
    // Must stay below holder: members are initialised in declaration order, and attach needs the
    // object.
    Wirable& script = attach<Wirable>(holder);
};

TEST_F(WiringTest, EveryKindBindsAsALevelWouldBindIt) {
    Object& a = make("A");
    Object& b = make("B");
    Object& button = makeButton("Button");
    Object& label = makeLabel("Label", "hi");
    Target& target = attach<Target>(b);
    auto crate = templ("Crate");
    auto paint = std::make_shared<platform::Material>();
    // An empty reference is also the default, so without this line the check on cleared would pass
    // even if nullptr were never bound.
    script.cleared = a.ref();
    // The lists mix kinds on purpose. In steps, Wired narrows the double 3.5 to a float, and the
    // int 2 has to arrive as 2.0f.
    wire(script, {{"count", 3},
                  {"speed", 2.5f},
                  {"on", true},
                  {"link", "https://example.com"},
                  {"thing", a},
                  {"cleared", nullptr},
                  {"button", button},
                  {"label", label},
                  {"target", target},
                  {"spawn", crate},
                  {"paint", paint},
                  {"things", {a, b.ref(), nullptr}},
                  {"spawns", {crate, nullptr}},
                  {"steps", {1.0f, 2, 3.5}}});
    EXPECT_EQ(script.count, 3);
    EXPECT_FLOAT_EQ(script.speed, 2.5f);
    EXPECT_TRUE(script.on);
    EXPECT_EQ(script.link, "https://example.com");
    EXPECT_EQ(script.thing, a.ref());
    EXPECT_FALSE(script.cleared);
    EXPECT_EQ(script.button.object(), button.ref());
    EXPECT_EQ(script.label.text(), "hi");
    EXPECT_EQ(script.target.get(), &target);
    EXPECT_EQ(script.target.object(), b.ref());
    EXPECT_EQ(script.spawn, crate);
    EXPECT_EQ(script.paint, paint);
    // The nullptr keeps its place as an empty entry, so the list has three elements, not two.
    EXPECT_EQ(script.things, (std::vector<platform::ObjectRef>{a.ref(), b.ref(), {}}));
    EXPECT_EQ(script.spawns, (std::vector<platform::TemplateRef>{crate, nullptr}));
    EXPECT_EQ(script.steps, (std::vector<float>{1, 2, 3.5f}));
}

TEST_F(WiringTest, FieldsNotNamedKeepTheirValues) {
    script.link = "kept";
    wire(script, {{"count", 1}});
    EXPECT_EQ(script.link, "kept");
    EXPECT_FLOAT_EQ(script.speed, -1);
}

// Each mistake throws before anything is bound, with the loader's message for it.
TEST_F(WiringTest, MistakesThrowAndBindNothing) {
    // Has neither label nor button and carries a script of the wrong class, so it serves several
    // cases; its name is part of one expected message.
    Object& plain = make("Plain");
    Other& other = attach<Other>(plain);
    struct Case {
        std::vector<Wiring> wiring;
        std::string message;
    };
    // Where a valid count precedes the mistake, as in count 1 then "sped", binding entries one by
    // one would leave count at 1 and fail the check after the catch.
    const Case cases[] = {
        {{{"count", 1}, {"sped", 2.0f}}, "has no field \"sped\" (its fields: count, speed, on,"},
        {{{"count", 1.5}}, "/count: "},
        {{{"count", 1}, {"link", 5}}, "/link: "},
        {{{"thing", 5}}, "/thing: expected an object, got 5"},
        {{{"label", plain}}, "/label: expected an object with a ui label, but \"Plain\""},
        {{{"button", plain}}, "/button: expected an object with a ui button"},
        {{{"target", other}}, "/target: the script testing_support::(anonymous namespace)::Other"},
        {{{"target", plain}}, "/target: expected a script, got an object"},
        {{{"thing", other}}, "/thing: expected an object, got the script"},
        {{{"count", 1}, {"count", 2}}, "the field \"count\" is wired twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            wire(script, c.wiring);
            // Reached only if wire() returns normally; the failure is recorded and the loop goes
            // on to the next case.
            ADD_FAILURE() << "no error";
        } catch (const WiringError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(script.count, -1);
    }
}

}  // namespace
}  // namespace testing_support
