/*
 * A distinct type for registration; fields and click handling come from SoundButton.
 */
#pragma once
#include "menu/sound/sound_button.h"

namespace menu {

class SoundOffButton final : public SoundButton {};

}  // namespace menu
