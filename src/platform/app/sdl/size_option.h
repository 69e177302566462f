#pragma once
// The "--size WxH" option of the window and picture commands.
#include <optional>
#include <string>

#include "platform/app/command_line.h"

namespace platform::sdl {

struct PixelSize {
    int width = 540, height = 960;  // portrait, the phone's shape
};

// Throws app::UsageError for anything but two whole numbers from 16 to 8192 joined by 'x'.
PixelSize sizeOption(const app::CommandLine& line, PixelSize fallback = {});

}  // namespace platform::sdl
