#pragma once

#include <string>

namespace platform::render {

// Whether SDL2, SDL2_ttf and fontconfig can be opened (they are opened now if they were not
// yet); false with the reason in `why`. The program is not linked with them: they are opened the
// first time a window, an offscreen picture or the audio device is made (window_libraries.cpp).
bool WindowLibrariesAvailable(std::string* why = nullptr);

}  // namespace platform::render
