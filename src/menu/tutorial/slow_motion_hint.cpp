/*
 * Runs the hint as one sequence that returns early if the stored flag is set. Otherwise it writes
 * that flag as its final step, once normal speed is back and the hint is hidden.
 */
#include "menu/tutorial/slow_motion_hint.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

constexpr float kHintTimeScale = 0.1f;

platform::Sequence SlowMotionHint::fetchAndDecode() {
    seen = prefs().getInt(keys::lean, seen);
    if (seen != 0) co_return;
    co_await wait(0.5f);
    setTimeScale(kHintTimeScale);
    hint.setActive(true);
    co_await wait(0.5f);
    setTimeScale(1);
    co_await wait(1);
    hint.setActive(false);
    prefs().setInt(keys::lean, seen = 1);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, SlowMotionHint, "learning");
