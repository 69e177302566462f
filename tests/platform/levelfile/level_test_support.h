#pragma once
// Test-only scripts and helpers for the level file tests. The scripts are registered in
// level_test_scripts.cpp and exist only in the test binary.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/script.h"
#include "platform/levelfile/file_level_source.h"
#include "support/temp_dir.h"

namespace levelfile_test {

using platform::AnyScriptRef;
using platform::ButtonRef;
using platform::Fields;
using platform::LabelRef;
using platform::MaterialRef;
using platform::ObjectRef;
using platform::Script;
using platform::ScriptRef;
using platform::TemplateRef;

// One field of every kind a script may declare, with defaults that are not zero.
class lfkinds final : public Script {
public:
    int count = 7;
    float speed = 2.5f;
    bool flag = true;
    std::string label = "default";
    ObjectRef target;
    ButtonRef button;
    LabelRef text;
    TemplateRef block;
    MaterialRef paint;
    ScriptRef<lfkinds> peer;
    std::vector<ObjectRef> targets;
    std::vector<TemplateRef> blocks;
    std::vector<MaterialRef> paints;
    std::vector<float> weights{9};

    void fields(Fields& f) override {
        f("count", count);
        f("speed", speed);
        f("flag", flag);
        f("label", label);
        f("target", target);
        f("button", button);
        f("text", text);
        f("block", block);
        f("paint", paint);
        f("peer", peer);
        f("targets", targets);
        f("blocks", blocks);
        f("paints", paints);
        f("weights", weights);
    }
};

// A script of another class, for references that must name a particular class.
class lfother final : public Script {
public:
    int value = 0;
    void fields(Fields& f) override { f("value", value); }
};

// Writes down when it wakes, and what it saw of its references at that moment.
class lforder final : public Script {
public:
    static std::vector<std::string>& awakened() {
        static std::vector<std::string> log;
        return log;
    }
    int value = 0;
    ScriptRef<lforder> peer;
    int peerValueAtAwake = -1;
    std::size_t objectsAtAwake = 0;

    void fields(Fields& f) override {
        f("value", value);
        f("peer", peer);
    }
    void awake() override {
        awakened().push_back(object().path());
        if (peer) peerValueAtAwake = peer->value;
        objectsAtAwake = engine().objectCount();
    }
};

// A slider's target: declares the operation the level binds to the value-changed event.
class lfsteer final : public Script {
public:
    std::vector<float> received;
    void fields(Fields& f) override {
        f.method("Slider_Changed2", [this](float v) { received.push_back(v); });
    }
};

// A spawner that cannot work with nothing to spawn: its list must hold at least one template.
class lfspawn final : public Script {
public:
    std::vector<TemplateRef> cars;
    void fields(Fields& f) override {
        f("cars", cars);
        f.requireItems("cars");
    }
};

// Unique temporary asset folder; removed with the fixture.
class TempAssets {
public:
    TempAssets();

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path write(const std::string& relative, std::string_view text) const;

private:
    support::TempDir root_{"levelfile"};
    std::filesystem::path dir_;  // root_/assets
};

// Checks `text` as a level and builds it into `engine`; fails the test with the errors otherwise.
bool buildText(platform::Engine& engine, platform::levelfile::FileLevelSource& source,
               std::string_view text);

// A fixture that builds levels from text into its own engine, from its own asset folder.
class BuiltLevelTest : public ::testing::Test {
protected:
    TempAssets assets;
    platform::levelfile::FileLevelSource source{assets.dir()};
    platform::Engine engine;

    // The object at `path`; fails the test (and gives the void object) when there is none.
    platform::Object& object(std::string_view path) {
        platform::Object* o = engine.find(path);
        EXPECT_TRUE(o) << path;
        return o ? *o : engine.voidObject();
    }
};

// A level of `count` top-level objects with transforms, parts and scripts.
std::string bigLevel(int count);

}  // namespace levelfile_test
