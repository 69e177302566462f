#pragma once
// Collecting a coin, shared by the ordinary and the bonus coin.
#include "platform/core/script.h"

namespace run {

// The character who earns extra coins.
inline constexpr int kRichCharacter = 11;

// Grants `value` coins for the coin carrying `coinScript`: shows the pickup effect, adds to
// "coin" (through the script's cache), logs the new count and removes the coin.
void grantCoins(platform::Script& coinScript, platform::ObjectRef particle, int& coin, int value);

}  // namespace run
