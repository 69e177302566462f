/*
 * Starts a program with its output sent to files, waits for it within a time limit, and turns the
 * picture it wrote into numbers a test can compare. run() builds on spawn(), which builds on
 * environment(); the output files are read back only once the child has ended. Picture::load()
 * then copies the decoded pixels into memory, and the colour predicates at the end are passed to
 * share() to count matching pixels in a region.
 */
#pragma once
// Helpers for the tests that run the window's commands: a scratch folder, running the runner with
// a chosen environment, and reading the pictures it writes with robust colour statistics (no
// golden images: the same scene must pass on any GPU).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stb/stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace render_test {

namespace fs = std::filesystem;

inline const fs::path kTestAssets = fs::path(DRIFT_TEST_DIR) / "render" / "assets";
inline const std::string kRunner = DRIFT_RUNNER_TESTKIT;

using Scratch = support::TempDir;

// A file that cannot be opened gives an empty string, not an error.
inline std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Run {
    int status = -1;  // -1: killed or did not exit normally
    std::string out, err;
};

// The environment of this process with `set` applied (an empty value removes the variable).
inline std::vector<std::string> environment(const std::map<std::string, std::string>& set) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        // Names found in `set` are dropped here whatever their value, so the loop below can add
        // the new value without leaving a duplicate, or add nothing and so remove the variable.
        if (!set.count(name)) env.push_back(entry);
    }
    for (const auto& [name, value] : set)
        if (!value.empty()) env.push_back(name + "=" + value);
    return env;
}

// Returns at once with the child's pid, or -1 when it could not be started; the caller has to wait
// for the child. A program name without a slash is looked up in PATH.
inline pid_t spawn(const std::string& program, const std::vector<std::string>& args,
                   const std::map<std::string, std::string>& env, const fs::path& out,
                   const fs::path& err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_TRUNC empties what an earlier run left, so two children must not share these files at the
    // same time.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `all`, which must be complete by now: adding to it
    // later could move them.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    auto envStrings = environment(env);
    std::vector<char*> envp;
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawnp returns an error number on failure and does not promise a usable pid, hence the
    // reset to -1.
    if (posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Runs to the end, or kills it after `timeout`.
inline Run run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
               const Scratch& dir, std::chrono::seconds timeout = std::chrono::seconds(60)) {
    const fs::path out = dir.path() / "stdout.txt", err = dir.path() / "stderr.txt";
    Run result;
    const pid_t pid = spawn(kRunner, args, env, out, err);
    if (pid < 0) return result;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child is still running; its pid, or -1 on an error,
    // ends the loop.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Collects the killed child so that no zombie stays behind. Its status now tells of a
            // signal, so WIFEXITED is false below and the result keeps -1.
            waitpid(pid, &status, 0);
            result.err = "(killed after the timeout)\n";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    result.out = readFile(out);
    // Appends, so the timeout note set above stays in front of what the child itself wrote.
    result.err += readFile(err);
    return result;
}

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// A picture as the runner wrote it, rows from the top; regions are fractions of the picture.
class Picture {
public:
    static std::optional<Picture> load(const fs::path& file) {
        int w = 0, h = 0, n = 0;
        // The last argument asks for three channels whatever the file holds, which the steps of 3
        // in the methods below rely on.
        unsigned char* data = stbi_load(file.c_str(), &w, &h, &n, 3);
        if (!data) return std::nullopt;
        Picture p;
        p.width = w;
        p.height = h;
        p.rgb.assign(data, data + std::size_t(w) * h * 3);
        stbi_image_free(data);
        return p;
    }

    int width = 0, height = 0;
    // Three bytes per pixel, row after row without padding: pixel (x, y) starts at (y * width + x)
    // * 3.
    std::vector<unsigned char> rgb;

    struct Region {
        double left, top, right, bottom;  // fractions: 0 0 is the top left corner
    };
    using Test = std::function<bool(int r, int g, int b)>;

    // The share of the region's pixels that pass `test`.
    double share(Region area, const Test& test) const {
        long hits = 0, all = 0;
        forEach(area, [&](const unsigned char* p) {
            hits += test(p[0], p[1], p[2]);
            ++all;
        });
        // A region that covers no pixel counts as 0 instead of dividing by zero.
        return all ? double(hits) / double(all) : 0;
    }
    Rgb mean(Region area) const {
        Rgb m;
        long all = 0;
        forEach(area, [&](const unsigned char* p) {
            m.r += p[0];
            m.g += p[1];
            m.b += p[2];
            ++all;
        });
        if (all) m = {m.r / all, m.g / all, m.b / all};
        return m;
    }
    // The standard deviation of brightness over the whole picture: 0 for a single flat colour, 50
    // when half the pixels have luma 0 and half 100.
    double lumaSpread() const {
        double sum = 0, sq = 0;
        const double n = double(width) * height;
        for (std::size_t i = 0; i < rgb.size(); i += 3) {
            const double y = 0.3 * rgb[i] + 0.59 * rgb[i + 1] + 0.11 * rgb[i + 2];
            sum += y;
            sq += y * y;
        }
        // Rounding can push the variance of a flat picture slightly below zero, and the square
        // root would then be NaN.
        return std::sqrt(std::max(0.0, sq / n - (sum / n) * (sum / n)));
    }
    // Colours in use, counted in steps of 16 per channel.
    std::size_t paletteSize() const {
        // 16 steps for each of three channels make 16 * 16 * 16 = 4096 possible keys.
        std::vector<bool> seen(4096);
        std::size_t count = 0;
        for (std::size_t i = 0; i < rgb.size(); i += 3) {
            // The upper four bits of each channel side by side: (200, 100, 50) gives 12, 6 and 3,
            // so the key is 12 * 256 + 6 * 16 + 3 = 3171.
            const int key = (rgb[i] >> 4) << 8 | (rgb[i + 1] >> 4) << 4 | rgb[i + 2] >> 4;
            if (!seen[std::size_t(key)]) {
                seen[std::size_t(key)] = true;
                ++count;
            }
        }
        return count;
    }
    // The mean difference per channel from a picture of the same size, 0 to 255.
    double difference(const Picture& other) const {
        // Pictures that cannot be compared get the largest possible difference, so a check that
        // two are alike fails.
        if (other.rgb.size() != rgb.size() || rgb.empty()) return 255;
        double sum = 0;
        for (std::size_t i = 0; i < rgb.size(); ++i)
            sum += std::abs(int(rgb[i]) - int(other.rgb[i]));
        return sum / double(rgb.size());
    }

private:
    template <class F>
    void forEach(Region a, F f) const {
        // The right and bottom edges are exclusive: 0.25 to 0.75 of a width of 540 covers columns
        // 135 to 404.
        const int x0 = int(a.left * width), x1 = int(a.right * width);
        const int y0 = int(a.top * height), y1 = int(a.bottom * height);
        // Clamped to the picture, so a region reaching past its edge never reads outside `rgb`.
        for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x)
                f(&rgb[(std::size_t(y) * width + x) * 3]);
    }
};

// Blue has to lead red by more than 25, which rules out white and grey; green above red rules out
// purple.
inline bool skyBlue(int r, int g, int b) {
    return b > 150 && b > r + 25 && g > r;
}
inline bool danger(int r, int g, int b) {
    return r > 170 && g < 90 && b < 90;
}
inline bool nearWhite(int r, int g, int b) {
    return r > 225 && g > 225 && b > 225;
}
inline bool magenta(int r, int g, int b) {
    return r > 200 && g < 60 && b > 200;
}

}  // namespace render_test
