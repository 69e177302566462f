/*
 * Registers one start button for each row of the video map table; the row supplies its keys, run
 * level, map number and back key behaviour.
 */
#include "shop/maps/video_map_start_button.h"

#include "platform/core/input.h"
#include "platform/prefs/prefs.h"
#include "shop/common/table_scripts.h"

namespace shop {
namespace {

// Under the name of each video map's start button.
[[maybe_unused]] const bool kRegistered =
    registerForEachRow<VideoMapStartButton>(kVideoMaps, &VideoMap::startScript);

}  // namespace

void VideoMapStartButton::fields(platform::Fields& f) {
    f("yourButton", yourButton);
    f("inter", title);
    f("start", playButton);
    f("locker", lock);
    f("locker2", lockText);
    f("gamemap", map);
    // The field's name comes from the row's key, so one class can serve both pages.
    f(map_.keys.listened.name(), openedByVideo);
}

void VideoMapStartButton::startUp() {
    if (videoMapOpen(prefs(), map_.keys, openedAtClick, openedByVideo) == 1) {
        lock.setActive(false);
        lockText.setActive(false);
    }
}

void VideoMapStartButton::update() {
    // The cyber map's row has this flag off, so its page ignores the back key here.
    if (!map_.backKeyShowsTitle || !input().backPressed()) return;
    title.setActive(true);
    playButton.setActive(false);
}

void VideoMapStartButton::TaskOnClick() {
    loadLevel(map_.runLevel);
    // Stores 2 for the black hole and 3 for the cyber map.
    prefs().setInt(keys::gamemap, map = map_.map);
}

}  // namespace shop
