// Guards the layers: the game's scripts reach the world only through the engine, and the engine's
// core knows no front end or backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> includesMatching(const fs::path& folder, const std::regex& forbidden) {
    std::vector<std::string> hits;
    // A folder that is not there would pass every check unseen.
    if (!fs::exists(folder)) return {folder.string() + ": no such folder"};
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (std::regex_search(line, m, include) && std::regex_search(m[1].str(), forbidden))
                hits.push_back(entry.path().string() + ": " + m[1].str());
        }
    }
    return hits;
}

const fs::path kSource = fs::path(DRIFT_SOURCE_DIR) / "src";

TEST(LayersTest, GameScriptsIncludeNoBackendHeaders) {
    const std::regex backend(R"(^(SDL|GL|GLES|EGL|AL/|sqlite|curl/|stb/)|openal)");
    for (const char* folder : {"state", "levels", "run", "boosters", "menu", "shop"})
        for (const auto& hit : includesMatching(kSource / folder, backend)) ADD_FAILURE() << hit;
}

TEST(LayersTest, GameScriptsStayOffTheFrontEndsTheLoaderAndTheRenderer) {
    const std::regex frontEnd(R"(^platform/(app|levelfile|render)/)");
    for (const char* folder : {"state", "levels", "run", "boosters", "menu", "shop"})
        for (const auto& hit : includesMatching(kSource / folder, frontEnd)) ADD_FAILURE() << hit;
}

TEST(LayersTest, CoreKnowsNoFrontEndOrBackend) {
    const std::regex outside(
        R"(^(SDL|GL|GLES|EGL|AL/|sqlite|curl/)|^platform/(app|render|levelfile)/)");
    for (const auto& hit : includesMatching(kSource / "platform" / "core", outside))
        ADD_FAILURE() << hit;
}

// The front ends compose the engine; no module of the engine reaches back into one.
TEST(LayersTest, EngineModulesKnowNoFrontEnd) {
    const std::regex frontEnd(R"(^platform/app/)");
    for (const char* module :
         {"core", "prefs", "physics", "ui", "input", "audio", "services", "levelfile", "render"})
        for (const auto& hit : includesMatching(kSource / "platform" / module, frontEnd))
            ADD_FAILURE() << hit;
}

// Our own wrappers of the store file, the sound device and the network are backends too: they
// plug in through PrefsStore, AudioBackend and Downloader, and neither the core nor a game script
// names them.
TEST(LayersTest, CoreAndGameScriptsNameNoBackendOfOurOwn) {
    const std::regex wrapper(
        R"(^platform/(prefs/(sqlite_prefs_store|prefs_database)|audio/openal/|services/curl_downloader))");
    for (const char* folder :
         {"platform/core", "state", "levels", "run", "boosters", "menu", "shop"})
        for (const auto& hit : includesMatching(kSource / folder, wrapper)) ADD_FAILURE() << hit;
}

// The UI's layout and the pointer run headless too (the scenario player presses through them):
// they need no renderer or window, and the pointer stands on the UI, never the other way round.
TEST(LayersTest, TheUiAndThePointerNeedNoRendererAndDoNotLoop) {
    const std::regex renderer(R"(^(SDL|GL|GLES|EGL)|^platform/(app|render)/)");
    for (const char* folder : {"platform/ui", "platform/input"})
        for (const auto& hit : includesMatching(kSource / folder, renderer)) ADD_FAILURE() << hit;
    const std::regex input(R"(^platform/input/)");
    for (const auto& hit : includesMatching(kSource / "platform" / "ui", input))
        ADD_FAILURE() << hit;
}

// The browser build has only the experimental coroutine header: one header of ours picks it.
TEST(LayersTest, OnlyTheEnginesCoroutineHeaderIncludesTheStandardOne) {
    const std::regex coroutine(R"(^(experimental/)?coroutine$)");
    for (const auto& hit : includesMatching(kSource, coroutine))
        if (hit.find("platform/core/coro.h:") == std::string::npos) ADD_FAILURE() << hit;
}

}  // namespace
