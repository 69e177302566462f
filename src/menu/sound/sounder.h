/*
 * Adds nothing to SoundButton beyond a type of its own to register.
 */
#pragma once
#include "menu/sound/sound_button.h"

namespace menu {

class sounder final : public SoundButton {};

}  // namespace menu
