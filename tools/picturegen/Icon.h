// The program's icon: a smiling sun on a transparent ground.
#pragma once

#include <filesystem>

#include "Image.h"

namespace picturegen {

// The size the sun is drawn for; every other size is the same drawing scaled.
inline constexpr int kIconSize = 32;
// The sizes a desktop's icon theme asks for, beside the scalable drawing.
inline constexpr int kIconThemeSizes[] = {16, 24, 32, 48, 64, 128, 256};

Image DrawIcon(int size = kIconSize);
// The same drawing as vector graphics, for the theme's scalable folder.
void WriteIconSvg(const std::filesystem::path& path);

}  // namespace picturegen
