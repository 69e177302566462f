#include "platform/app/shot/shot.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/command_line.h"
#include "platform/app/game/paths.h"
#include "platform/app/headless/headless_game.h"
#include "platform/app/headless/headless_loop.h"
#include "platform/app/headless/scenario.h"
#include "platform/app/headless/selector.h"
#include "platform/app/sdl/size_option.h"
#include "platform/base/log.h"
#include "platform/input/pointer_router.h"
#include "platform/levelfile/file_level_source.h"
#include "platform/prefs/prefs.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_files.h"
#include "platform/services/quality_levels.h"
#include "platform/ui/ui_layout.h"
#include "run/autopilot/autopilot.h"

namespace platform::shot {
namespace {

constexpr double kDefaultSeconds = 2;
// A run left to go straight on meets an obstacle within seconds; one that has not crashed by
// then never will (a level without obstacles, a run protected throughout).
constexpr double kLongestWaitForCrash = 120;

using run::autopilot::Autopilot;

std::optional<Autopilot::Booster> boosterOption(const app::CommandLine& line) {
    const auto name = line.text("--booster");
    if (!name) return std::nullopt;
    if (const auto booster = run::autopilot::boosterNamed(*name)) return booster;
    throw app::UsageError{"--booster is one of " + run::autopilot::boosterNames() + ", not \"" +
                          *name + "\""};
}

// How the run before the picture goes: the autopilot plays (or, for a crash, only watches),
// hands the runner a booster on its first frame if asked, and the renderer follows every frame
// so that the picture shows strides and crashes as they are at its moment.
class PictureRun {
public:
    PictureRun(game::Game& game, render::Renderer& renderer,
               std::optional<Autopilot::Booster> booster, bool letGo)
        : game_(game),
          renderer_(renderer),
          booster_(booster),
          pilot_(tuning(letGo), [this](const run::autopilot::RunRecord& run) {
              if (run.crashed && !crashedAt_) crashedAt_ = game_.engine().time().time;
          }) {}

    headless::LoopReport play(double seconds) {
        return headless::runFor(game_, seconds, headless::kDefaultDt,
                                [this](game::Game&) { beforeFrame(); });
    }
    // Plays frame by frame until the run has crashed; false if it has not within `limit` game
    // seconds, or within ten times as many frames (a clock that stands still).
    bool playUntilCrash(double limit) {
        const double start = game_.engine().time().time;
        const auto frames = static_cast<std::uint64_t>(10 * limit / headless::kDefaultDt);
        for (std::uint64_t f = 0;
             !crashedAt_ && f < frames && game_.engine().time().time - start < limit; ++f) {
            beforeFrame();
            game_.frame(headless::kDefaultDt);
        }
        return crashedAt_.has_value();
    }
    bool boosterTaken() const { return !booster_ || boosterTaken_; }
    double crashedAt() const { return crashedAt_.value_or(0); }

private:
    static run::autopilot::AutopilotTuning tuning(bool letGo) {
        run::autopilot::AutopilotTuning t;
        t.steers = t.restarts = !letGo;
        return t;
    }
    void beforeFrame() {
        Engine& engine = game_.engine();
        renderer_.animate(engine);
        pilot_.beforeFrame(engine);
        if (booster_ && !boosterTaken_)
            boosterTaken_ = run::autopilot::takeBooster(engine, *booster_);
    }

    game::Game& game_;
    render::Renderer& renderer_;
    std::optional<Autopilot::Booster> booster_;
    bool boosterTaken_ = false;
    std::optional<double> crashedAt_;
    Autopilot pilot_;
};

// The items of an option's comma-separated list, empty ones kept (each option refuses them).
std::vector<std::string> commaItems(const std::string& list) {
    std::vector<std::string> items;
    std::size_t from = 0;
    while (from <= list.size()) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        items.push_back(list.substr(from, comma - from));
        from = comma + 1;
    }
    return items;
}

// "--prefs money=500,selectplayer=6,speedX=1.5": a whole number writes an int key, a number
// with a point a float key, as a scenario's "prefs" do.
void writePrefs(Prefs& prefs, const std::string& list) {
    for (const std::string& item : commaItems(list)) {
        const std::size_t eq = item.find('=');
        if (eq == 0 || eq == std::string::npos || eq + 1 == item.size())
            throw app::UsageError{"--prefs takes KEY=VALUE[,KEY=VALUE...], not \"" + item + "\""};
        const std::string key = item.substr(0, eq), value = item.substr(eq + 1);
        char* end = nullptr;
        errno = 0;
        if (value.find_first_of(".eE") == std::string::npos) {
            const long v = std::strtol(value.c_str(), &end, 10);
            if (*end || errno || v < INT32_MIN || v > INT32_MAX)
                throw app::UsageError{"--prefs: " + key + " needs a 32-bit number, not " + value};
            prefs.setInt(key, static_cast<int>(v));
        } else {
            const float v = std::strtof(value.c_str(), &end);
            if (*end || errno || !std::isfinite(v))
                throw app::UsageError{"--prefs: " + key + " needs a number, not " + value};
            prefs.setFloat(key, v);
        }
    }
}

// "--tap Menu/Upgrades2,Menu/ShopUpgrades": a finger taps each button in turn, one frame each, as
// a person would: on the centre of the button as laid out on the picture's screen. A tap that a
// finger could not make (the object is inactive, off the screen or covered) stops the picture, so
// it never shows a panel that the game would not have opened.
void tapInTurn(game::Game& game, const std::string& list, Vec2 screen) {
    PointerRouter router(game.engine());
    for (const std::string& text : commaItems(list)) {
        const auto parsed = headless::parseSelector(text);
        if (const auto* why = std::get_if<std::string>(&parsed))
            throw app::UsageError{"--tap " + text + ": " + *why};
        const auto selection =
            headless::select(game.engine(), std::get<headless::Selector>(parsed));
        if (!selection.found) throw app::UsageError{"--tap " + text + ": " + selection.why};
        Object& o = *selection.found->object;
        const std::string cannot = "--tap " + text + ": a finger cannot press it: ";
        const Button* button = o.ui() ? o.ui()->as<Button>() : nullptr;
        if (!button) throw app::UsageError{"--tap " + text + ": it carries no button"};
        if (!o.activeInHierarchy()) throw app::UsageError{cannot + "it is inactive"};
        if (!button->clickable()) throw app::UsageError{cannot + "it is switched off"};
        UiLayout layout;
        layout.build(game.engine(), screen);
        const UiItem* item = layout.find(o.ref());
        if (!item) throw app::UsageError{cannot + "it is not laid out on the screen"};
        const Vec2 centre{item->rect.x + item->rect.width / 2,
                          item->rect.y + item->rect.height / 2};
        if (const ObjectRef found = router.targetAt(centre, layout); found != o.ref())
            throw app::UsageError{cannot + (found ? "\"" + found->name() + "\" covers it"
                                                  : std::string("it is off the screen"))};
        router.pointerDown(centre, layout, true);
        router.pointerUp(centre, layout, true);
        game.frame(headless::kDefaultDt);
    }
}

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
        args, {{"--level", "--seconds", "--size", "--out", "--seed", "--quality", "--level-file",
                "--prefs", "--tap", "--booster", "--after-crash"},
               {},
               0});
    const auto out = line.text("--out");
    if (!out) throw app::UsageError{"--out FILE.png is required"};
    const auto level = line.integer("--level", 0, game::kMaxLevelIndex);
    if (!level) throw app::UsageError{"--level N is required"};
    const auto afterCrash = line.positiveNumber("--after-crash");
    if (afterCrash && line.has("--seconds"))
        throw app::UsageError{"--seconds and --after-crash exclude each other"};
    const double seconds = line.positiveNumber("--seconds").value_or(kDefaultSeconds);
    const auto booster = boosterOption(line);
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
    if (const auto list = line.text("--prefs")) writePrefs(game.engine().prefs(), *list);
    game.engine().setScreenSize({float(size.width), float(size.height)});
    if (!game.engine().loadLevelNow(*level, &error))
        return failed("level " + std::to_string(*level) + " cannot be opened: " + error, 2);
    if (const auto taps = line.text("--tap")) {
        game.frame(headless::kDefaultDt);  // the level's scripts start and lay out its menus
        tapInTurn(game, *taps, {float(size.width), float(size.height)});
    }
    render::installTextureFolder(game.assetsDir() / "textures");
    render::Renderer renderer(
        game.assetsDir(),
        render::findFonts({game::executablePath().parent_path() / "assets" / "fonts",
                           game.assetsDir() / "fonts"}));
    PictureRun run(game, renderer, booster, afterCrash.has_value());
    if (afterCrash) {
        if (!run.playUntilCrash(kLongestWaitForCrash))
            return failed("the run did not crash within " +
                              std::to_string(static_cast<int>(kLongestWaitForCrash)) +
                              " game seconds",
                          1);
        std::printf("[shot] the run crashed after %.2f game s\n", run.crashedAt());
        run.play(*afterCrash);
    } else {
        run.play(seconds);
    }
    if (!run.boosterTaken())
        return failed("level " + std::to_string(*level) + " has nothing that takes a booster", 2);
    renderer.setResolutionScales(game.settings().resolutionScales());
    renderer.setQualityLevel(quality.value_or(game.device().qualityLevel()));
    render::OffscreenPicture picture(size.width, size.height);
    renderer.render(game.engine(), size.width, size.height, picture.framebuffer());
    if (!render::writePng(*out, size.width, size.height, picture.readRgba()))
        return failed("cannot write " + *out, 1);
    std::printf(
        "[shot] level %d after %.2f game s: %dx%d %s (the world at %dx%d), %d draw calls, %.1f ms "
        "to render -> %s\n",
        *level, game.engine().time().time, size.width, size.height,
        std::string(renderer.quality().name).c_str(), renderer.stats().world.width,
        renderer.stats().world.height, renderer.stats().drawCalls, renderer.stats().cpuMilliseconds,
        out->c_str());
    return 0;
}

}  // namespace platform::shot
