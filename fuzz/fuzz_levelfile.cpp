// Any text given as a level must be refused with errors or built; never a crash, hang or leak.
// Sound levels are built and their templates copied, so the builder is exercised too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/script.h"
#include "platform/levelfile/file_level_source.h"

namespace {

// A private asset folder with a few template files that fuzzed levels may name; removed at exit.
class FuzzAssets {
public:
    FuzzAssets() {
        std::string dir =
            (std::filesystem::temp_directory_path() / "fuzz-levelfile-XXXXXX").string();
        if (!mkdtemp(dir.data())) std::abort();
        root_ = dir;
        const auto templates = root_ / "assets" / "templates";
        std::filesystem::create_directories(root_ / "assets" / "levels");
        std::filesystem::create_directories(templates);
        std::ofstream(templates / "block.json")
            << R"({"tag": "floor", "collider": {"box": [1, 1, 1]}, "children": [{"name": "Slot"}]})";
        std::ofstream(templates / "broken.json") << R"({"name": )";
        levels_ = std::make_unique<platform::levelfile::FileLevelSource>(root_ / "assets");
    }
    ~FuzzAssets() {
        levels_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    platform::levelfile::FileLevelSource& levels() { return *levels_; }

private:
    std::filesystem::path root_;
    std::unique_ptr<platform::levelfile::FileLevelSource> levels_;
};

platform::levelfile::FileLevelSource& source() {
    static FuzzAssets assets;
    return assets.levels();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Log::setCapacity(64);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto plan = source().prepareText(text, "fuzz.json", error);
    if (!plan) {
        if (error.empty()) std::abort();  // a refusal must say why
        return 0;
    }
    platform::Engine engine;
    plan->build(engine);
    engine.frame(1.0 / 60);
    return 0;
}
