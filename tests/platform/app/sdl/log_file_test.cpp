// The window's log file: every line kept in the save folder, bounded, and the terminal told only
// what a person needs.
#include "platform/app/sdl/log_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/log.h"
#include "support/temp_dir.h"

namespace {

using platform::Log;
using platform::sdl::LogFile;

// Three of these tests run a LogFile on a real temporary folder and read the files back; the last
// checks the filter forPerson by itself. Lines go from Log::write into the process-wide Log, and
// reach the disk on drain() or when the LogFile goes out of scope. Since the tests share that Log,
// the fixture empties it before and after each one.
class LogFileTest : public ::testing::Test {
protected:
    support::TempDir folder{"drift-logfile"};
    // Bound to folder's path, so folder has to stay declared above it: members are initialized in
    // the order they are declared.
    const std::filesystem::path& dir = folder.path();
    void SetUp() override { Log::clear(); }
    void TearDown() override { Log::clear(); }
    static std::string read(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(LogFileTest, EveryLineGoesToTheFileAndLeavesMemory) {
    {
        LogFile file(dir / "drift-runner.log");
        Log::write("scoretimer", "1.0003");
        Log::write("prefs", "the save file was broken and was moved aside");
        file.drain();
        EXPECT_TRUE(Log::lines().empty());
        // No drain() follows this line, so only the end of the LogFile's scope can bring it to the
        // file.
        Log::write("menu", "written after the last frame");
    }
    const std::string text = read(dir / "drift-runner.log");
    EXPECT_NE(text.find("[scoretimer] 1.0003\n"), std::string::npos);
    EXPECT_NE(text.find("[prefs] the save file was broken"), std::string::npos);
    EXPECT_NE(text.find("[menu] written after the last frame"), std::string::npos);
}

TEST_F(LogFileTest, AFullFileBecomesThePreviousOneSoTheLogStaysBounded) {
    LogFile file(dir / "drift-runner.log");
    const std::string line(1000, 'x');
    // Each line takes at least 1007 bytes with its tag and newline, about 3 MB in all. The last
    // drain inside the loop is at i = 2900; the one after it takes the remaining 99 lines.
    for (int i = 0; i < 3000; ++i) {
        Log::write("run", line);
        if (i % 100 == 0) file.drain();
    }
    file.drain();
    EXPECT_LE(std::filesystem::file_size(dir / "drift-runner.log"), LogFile::kMaxBytes);
    EXPECT_LE(std::filesystem::file_size(dir / "drift-runner.log.1"), LogFile::kMaxBytes + 2000);
    // Only the log and one previous file may remain, however often the log filled up.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
}

// A link where the log should be had the window's log appended to the file it points at.
TEST_F(LogFileTest, ALinkWhereTheLogShouldBeIsMovedAsideNotWrittenThrough) {
    const auto elsewhere = dir / "elsewhere.txt";
    std::ofstream(elsewhere) << "someone's notes\n";
    std::filesystem::create_symlink(elsewhere, dir / "drift-runner.log");
    {
        LogFile file(dir / "drift-runner.log");
        Log::write("scoretimer", "1.0003");
        file.drain();
    }
    EXPECT_EQ(read(elsewhere), "someone's notes\n");
    // is_symlink looks at the path itself without following it, so the text read next comes from a
    // real file.
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "drift-runner.log"));
    const std::string log = read(dir / "drift-runner.log");
    EXPECT_NE(log.find("is a symbolic link; moved it to"), std::string::npos) << log;
    EXPECT_NE(log.find("[scoretimer] 1.0003"), std::string::npos);
}

TEST(LogFileForPerson, TheEnginesWordOnSavesAndDevicesButNotTheGamesFrameLines) {
    struct Case {
        const char* line;
        bool forPerson;
    };
    for (const Case& c :
         {Case{"[prefs] changes lost: the disk is full", true}, Case{"[window] seed 42", true},
          Case{"[audio] no sound device: playing on without sound", true},
          Case{"[levelfile] 01-run.json: /objects/3: expected a name", true},
          Case{"[scoretimer] 1.00015", false}, Case{"[destroyermus] 0", false},
          Case{"[engine] a script used a reference to an object", false},
          Case{"prefs without brackets", false}})
        EXPECT_EQ(LogFile::forPerson(c.line), c.forPerson) << c.line;
}

}  // namespace
