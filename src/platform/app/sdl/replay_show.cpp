/*
 * Steps a second game through recorded input at the pace of real time. advance() decides how many
 * recorded frames are due, and draw() renders the game as they left it, then a video if one is
 * showing, and the badge and close button last. hitsClose() rebuilds that same overlay to test a
 * point against it.
 */
#include "platform/app/sdl/replay_show.h"

#include <algorithm>

#include "platform/app/sdl/replay_overlay.h"
#include "platform/app/sdl/video_overlay.h"

namespace platform::sdl {
namespace {

// A slow window catches up this many recorded frames at most per frame it draws.
constexpr int kMaxFramesPerDraw = 8;

}  // namespace

// Members initialise in the order the header declares them, so badge_ and app_ read run before
// playback_ moves it away.
ReplayShow::ReplayShow(replay::Recording run, const std::filesystem::path& assets,
                       const std::vector<std::filesystem::path>& fonts, int qualityLevel)
    : assets_(assets),
      badge_(replayBadgeText(assets, run.language)),
      app_(replay::makeReplayGame(assets, run)),
      playback_(*app_.game, *app_.ads, std::move(run)),
      renderer_(assets, fonts) {
    renderer_.setQualityLevel(qualityLevel);
}

bool ReplayShow::open(std::string& error) {
    return playback_.open(error);
}

void ReplayShow::advance(double realSeconds) {
    if (playback_.done()) {
        app_.game->frame(std::min(realSeconds, 0.1));
        return;
    }
    due_ += realSeconds;
    // Time short of a whole step stays in due_: with 0.02 s steps, 0.05 s plays two frames and
    // keeps 0.01 s.
    for (int n = 0; n < kMaxFramesPerDraw && !playback_.done() && due_ >= playback_.nextStep();
         ++n) {
        due_ -= playback_.nextStep();
        playback_.playNext();
    }
    due_ = std::min(due_, 0.25);  // a stall is not caught up all at once
}

void ReplayShow::draw(int width, int height) {
    renderer_.render(app_.game->engine(), width, height);
    const Vec2 screen{float(width), float(height)};
    if (const auto video = app_.ads->showing()) {
        const VideoOverlay overlay(*video, screen, &app_.game->engine());
        renderer_.renderOverlay(overlay.items(), width, height);
    }
    const ReplayOverlay overlay(badge_, screen);
    renderer_.renderOverlay(overlay.items(), width, height);
}

bool ReplayShow::hitsClose(Vec2 point, Vec2 screen) const {
    return ReplayOverlay(badge_, screen).hitsClose(point);
}

}  // namespace platform::sdl
