#pragma once
// A bare engine for the run scripts' tests: objects, labels and templates made in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../platform/core/engine_fixture.h"
#include "platform/core/template.h"
#include "platform/core/ui_element.h"
#include "platform/prefs/prefs.h"

namespace run_test {

// Copies are one object named after the template, with its tag and a small volume; the
// template remembers where and when (game clock) it put each copy.
class TestTemplate final : public platform::Template {
public:
    explicit TestTemplate(std::string name, std::string tag = "Untagged")
        : name_(std::move(name)), tag_(std::move(tag)) {}
    const std::string& name() const override { return name_; }
    platform::ObjectRef instantiate(platform::Engine& engine, platform::Vec3 position,
                                    platform::Quat rotation,
                                    platform::Object* parent) const override;

    mutable std::vector<platform::Vec3> placed;
    mutable std::vector<platform::Quat> turned;
    mutable std::vector<double> times;

private:
    std::string name_, tag_;
};

class RunFixture : public ::testing::Test, public testing_support::EngineFixture {
protected:
    platform::Prefs& prefs() { return engine.prefs(); }
    platform::Object& label(std::string name, std::string text = "");
    platform::LabelRef labelRef(platform::Object& o) { return platform::LabelRef(o.ref()); }
    static std::string textOf(platform::Object& o);
    // A block tagged "floor", drawn with its own material, with a trigger volume.
    platform::Object& block(std::string name = "Block");
    platform::Object& tagged(std::string name, std::string tag);
    std::shared_ptr<TestTemplate> templ(std::string name) {
        return std::make_shared<TestTemplate>(std::move(name));
    }
    // Counts the live objects of that name.
    std::size_t count(const std::string& name) const;
};

}  // namespace run_test
