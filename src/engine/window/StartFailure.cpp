#include "engine/window/StartFailure.h"

#include <SDL.h>

namespace Quorin {

void ShowStartFailure(const std::string& message) {
    // Unlike the game's own windows, this one can be shown before the video is started, and after it has stopped.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quorin cannot start", message.c_str(), nullptr);
}

} // namespace Quorin
