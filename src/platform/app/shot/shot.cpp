#include "platform/app/shot/shot.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/app/command_line.h"
#include "platform/app/game/paths.h"
#include "platform/app/headless/headless_game.h"
#include "platform/app/headless/headless_loop.h"
#include "platform/app/headless/scenario.h"
#include "platform/app/sdl/size_option.h"
#include "platform/base/log.h"
#include "platform/levelfile/file_level_source.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_files.h"
#include "platform/services/quality_levels.h"
#include "run/autopilot/autopilot.h"

namespace platform::shot {
namespace {

constexpr double kDefaultSeconds = 2;

int failed(const std::string& message, int status) {
    std::fprintf(stderr, "runner shot: %s\n", message.c_str());
    return status;
}

// A save folder for this run only, removed with it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "drift-shot-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

int shot(const app::Args& args) {
    const app::CommandLine line(
        args, {{"--level", "--seconds", "--size", "--out", "--seed", "--quality", "--level-file"},
               {},
               0});
    const auto out = line.text("--out");
    if (!out) throw app::UsageError{"--out FILE.png is required"};
    const auto level = line.integer("--level", 0, game::kMaxLevelIndex);
    if (!level) throw app::UsageError{"--level N is required"};
    const double seconds = line.positiveNumber("--seconds").value_or(kDefaultSeconds);
    const sdl::PixelSize size = sdl::sizeOption(line);
    const auto qualityName = line.text("--quality");
    std::optional<int> quality;
    if (qualityName && !(quality = qualityIndex(*qualityName)))
        throw app::UsageError{"--quality is one of Low, Medium, High, not \"" + *qualityName +
                              "\""};

    Log::setEcho(true);
    std::string error;
    const auto context = render::OffscreenContext::create(error);
    if (!context) return failed("no offscreen OpenGL ES: " + error, 1);

    ScratchFolder scratch;
    if (scratch.path().empty()) return failed("no temporary folder for the run's store", 1);
    headless::HeadlessOptions options;
    options.saveDir = scratch.path();
    options.seed = line.seed("--seed").value_or(1);
    headless::HeadlessGame headlessGame(options);
    game::Game& game = headlessGame.game();
    if (const auto file = line.text("--level-file")) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*file, ec))
            return failed("there is no level file " + *file, 2);
        game.levels().overrideLevel(*level, *file);
    }
    game.engine().setScreenSize({float(size.width), float(size.height)});
    if (!game.engine().loadLevelNow(*level, &error))
        return failed("level " + std::to_string(*level) + " cannot be opened: " + error, 2);
    run::autopilot::Autopilot pilot;
    const auto report =
        headless::runFor(game, seconds, headless::kDefaultDt,
                         [&pilot](game::Game& g) { pilot.beforeFrame(g.engine()); });

    render::installTextureFolder(game.assetsDir() / "textures");
    render::Renderer renderer(
        game.assetsDir(),
        render::findFonts({game::executablePath().parent_path() / "assets" / "fonts",
                           game.assetsDir() / "fonts"}));
    renderer.setQualityLevel(quality.value_or(game.device().qualityLevel()));
    render::OffscreenPicture picture(size.width, size.height);
    renderer.render(game.engine(), size.width, size.height, picture.framebuffer());
    if (!render::writePng(*out, size.width, size.height, picture.readRgba()))
        return failed("cannot write " + *out, 1);
    std::printf(
        "[shot] level %d after %.1f game s: %dx%d %s, %d draw calls, %.1f ms to render -> %s\n",
        *level, report.gameSeconds, size.width, size.height,
        std::string(renderer.quality().name).c_str(), renderer.stats().drawCalls,
        renderer.stats().cpuMilliseconds, out->c_str());
    return 0;
}

}  // namespace platform::shot
