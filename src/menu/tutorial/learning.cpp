/*
 * A stored nonzero flag ends the hint's sequence before its first wait. The flag is written last,
 * so a sequence cut short leaves the hint to be shown again.
 */
#include "menu/tutorial/learning.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

constexpr float kHintTimeScale = 0.1f;

platform::Sequence learning::ExampleCoroutine() {
    lean = prefs().getInt(keys::lean, lean);
    if (lean != 0) co_return;
    co_await wait(0.5f);
    setTimeScale(kHintTimeScale);
    studing.setActive(true);
    co_await wait(0.5f);
    setTimeScale(1);
    co_await wait(1);
    studing.setActive(false);
    prefs().setInt(keys::lean, lean = 1);
}

}  // namespace menu

DRIFT_SCRIPT(menu, learning);
