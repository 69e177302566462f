/*
 * Gives SoundButton a second type, so it can be registered separately.
 */
#pragma once
#include "menu/sound/sound_button.h"

namespace menu {

class soundoff final : public SoundButton {};

}  // namespace menu
