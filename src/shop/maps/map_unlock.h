#pragma once
// Whether a video map is open. Each of the black-hole and cyber maps has two video buttons: the
// immediate one records "blackholebuying" / "cyberbuying", the listening one "blackhole" /
// "cyber". Either opens the map for good, so the page and the start button read both.
#include "platform/prefs/prefs.h"

namespace shop {

struct VideoMapKeys {
    const platform::Prefs::Key& immediate;
    const platform::Prefs::Key& listened;
};

// 1 when either key holds 1, else 0; a value no branch knows (in both) gives that value, so it
// switches nothing. `immediate` and `listened` are the caller's caches, the fallbacks.
int videoMapOpen(platform::Prefs& prefs, const VideoMapKeys& keys, int& immediate, int& listened);

}  // namespace shop
