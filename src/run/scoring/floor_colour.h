#pragma once
// What a floor block looks like once the runner has touched it.
#include "platform/core/object.h"

namespace run {

// 121/255, 125/255, 127/255: the grey of a trodden block.
inline constexpr platform::Color kTroddenFloor{0.4745098f, 0.49019608f, 0.49803922f, 1};

// Recolours the block's own material; a block drawn without one gets its own first.
void markTrodden(platform::Object& block);

}  // namespace run
