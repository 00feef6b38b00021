// The program's icon: a smiling sun on a transparent ground.
#pragma once

#include "image.h"

namespace picturegen {

inline constexpr int kIconSize = 32;

Image DrawIcon();

}  // namespace picturegen
