/*
 * A separate type to register; its whole behaviour is inherited from SoundButton.
 */
#pragma once
#include "menu/sound/sound_button.h"

namespace menu {

class SoundOnButton final : public SoundButton {};

}  // namespace menu
