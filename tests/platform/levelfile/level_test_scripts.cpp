/*
 * Registers the test scripts and implements the helpers that put asset files on disk, build a
 * level from text into an engine, and generate large levels. The scripts have to be registered for
 * level text to name them by class.
 */
#include <fstream>

#include "level_test_support.h"
#include "platform/core/script_registry.h"

DRIFT_SCRIPT(levelfile_test, lfkinds);
DRIFT_SCRIPT(levelfile_test, lfother);
DRIFT_SCRIPT(levelfile_test, lforder);
DRIFT_SCRIPT(levelfile_test, lfsteer);
DRIFT_SCRIPT(levelfile_test, lfspawn);

namespace levelfile_test {

// root_ is declared before dir_ in the class, so its path is ready when dir_ is derived from it.
TempAssets::TempAssets() : dir_(root_.path() / "assets") {
    std::filesystem::create_directories(dir_ / "levels");
    std::filesystem::create_directories(dir_ / "templates");
}

std::filesystem::path TempAssets::write(const std::string& relative, std::string_view text) const {
    const auto path = dir_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

bool buildText(platform::Engine& engine, platform::levelfile::FileLevelSource& source,
               std::string_view text) {
    std::string error;
    auto plan = source.prepareText(text, "test.json", error);
    EXPECT_TRUE(plan) << error;
    // EXPECT_TRUE records the failure but carries on, so this return keeps the null plan from
    // being used.
    if (!plan) return false;
    plan->build(engine);
    return true;
}

std::string bigLevel(int count) {
    std::string text = R"({"name": "big", "materials": {"stone": {"color": [0.5, 0.5, 0.5, 1]}},
                           "objects": [)";
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        if (i) text += ",\n";
        text += R"({"name": "Block)" + n + R"(", "tag": "floor", "position": [0, 0, )" + n +
                R"(], "rotation": [0, 90, 0], "scale": [2, 1, 4], "collider": {"box": [2, 1, 4]},
                "mesh": "box", "material": "material:stone",
                "scripts": [{"class": "lfkinds", "fields": {"count": )" +
                n +
                R"(, "speed": 1.5, "target": "@/Block0", "paint": "material:stone"}},
                            {"class": "lforder", "fields": {"value": )" +
                n + "}}]}";
    }
    return text + "]}";
}

}  // namespace levelfile_test
