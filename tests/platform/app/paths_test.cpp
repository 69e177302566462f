/*
 * Checks how the program chooses its folders: where saves go and whether that folder can be made,
 * where the assets are, and which folders hold sounds. Several of these choices depend on
 * environment variables, which tests change through a guard object that must stay alive during the
 * call and restores them on destruction. The folder searches run on small trees in a temporary
 * directory, laid out like a source folder with a build folder inside.
 */
#include "platform/app/game/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "app_test_support.h"

namespace {

using platform::game::defaultSaveDir;
using platform::game::findAssetsDir;

// Sets environment variables for one test and puts back what was there.
class Environment {
public:
    // A null value removes the variable. The old value is saved on the first call for a name only,
    // so setting the same name twice still restores what was there before the test.
    void set(const char* name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            // An empty optional means the variable was not set, which is different from being set
            // to empty text.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(SaveDir, FollowsXdgDataHomeThenHomeAndIgnoresRelativeValues) {
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<std::string> expected;
    };
    // An unset, empty or relative XDG_DATA_HOME falls through to HOME. If HOME is no absolute path
    // either, there is no default folder.
    const Case cases[] = {
        {"/data", "/home/p", "/data/drift-runner"},
        {nullptr, "/home/p", "/home/p/.local/share/drift-runner"},
        {"", "/home/p", "/home/p/.local/share/drift-runner"},
        {"relative/data", "/home/p", "/home/p/.local/share/drift-runner"},
        {nullptr, nullptr, std::nullopt},
        {nullptr, "relative", std::nullopt},
    };
    for (const auto& c : cases) {
        // Made anew for each row, so no row sees the values of the one before.
        Environment env;
        env.set("XDG_DATA_HOME", c.xdg);
        env.set("HOME", c.home);
        const auto dir = defaultSaveDir();
        EXPECT_EQ(dir ? std::optional<std::string>(dir->string()) : std::nullopt, c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

TEST(SaveDir, IsCreatedWhenMissingAndRefusedWhenAFileIsInTheWay) {
    app_test::TempDir dir;
    // No value means success; a value describes the problem.
    EXPECT_EQ(platform::game::prepareSaveDir(dir.path() / "a" / "b"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "a" / "b"));
    const auto file = dir.write("taken", "x");
    EXPECT_TRUE(platform::game::prepareSaveDir(file).has_value());
}

TEST(AssetsDir, TheVariableWinsThenAnAssetsFolderWithLevelsNearTheProgram) {
    app_test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "assets" / "levels");
    std::filesystem::create_directories(dir.path() / "build" / "assets" /
                                        "audio");  // generated sounds only
    const auto program = dir.path() / "build" / "runner";
    Environment env;
    env.set("DRIFT_ASSETS", "/elsewhere/assets");
    EXPECT_EQ(findAssetsDir(program), "/elsewhere/assets");
    env.set("DRIFT_ASSETS", nullptr);
    // build/assets is passed over because it has no levels folder, and the search goes on one
    // folder up.
    EXPECT_EQ(findAssetsDir(program), (dir.path() / "assets").lexically_normal());
    // The assets folder made above lies two levels over this program's folder, beyond the search,
    // so the source tree's own assets are the answer.
    EXPECT_EQ(findAssetsDir(dir.path() / "nowhere" / "deeper" / "runner"),
              std::filesystem::path(DRIFT_SOURCE_DIR) / "assets");
}

TEST(AudioFolders, AddTheBuildsGeneratedSoundsAfterTheAssets) {
    app_test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "build" / "assets" / "audio");
    const auto folders =
        platform::game::audioFolders("/game/assets", dir.path() / "build" / "runner");
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], "/game/assets/audio");
    EXPECT_EQ(folders[1], (dir.path() / "build" / "assets" / "audio").lexically_normal());
}

}  // namespace
