// What a thread of our own that used the toolkit calls before it ends.
#pragma once

namespace tk {

// Frees what SDL keeps per thread (its error text) on a thread that SDL did not start: SDL frees it
// only for its own threads and, at SDL_Quit, for the main one.
void EndToolkitUseOnThisThread();

}  // namespace tk
