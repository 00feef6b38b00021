// The end of a thread of ours in SDL's eyes.
#include "toolkit/ThreadEnd.h"

#include <SDL.h>

namespace tk {

void EndToolkitUseOnThisThread() { SDL_TLSCleanup(); }

}  // namespace tk
