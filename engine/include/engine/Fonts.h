#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Texture.h"

namespace engine {

// The game's typeface, DejaVu Sans (regular and bold), through SDL_ttf. Sizes
// are in pixels of the surface the text lands on. Main thread only.
class Fonts {
public:
    // Whether the font files were found; without them text measures as empty
    // and draws nothing (the error is logged once).
    static bool Available();
    static int LineHeight(int pixelSize, bool bold);
    static int Width(std::string_view utf8, int pixelSize, bool bold);
    // A run of text as white glyphs on transparent pixels (only the outline
    // ring of `outline` pixels when it is above 0), to be tinted when drawn.
    static Bitmap Rasterize(std::string_view utf8, int pixelSize, bool bold, int outline = 0);
    // The same as a texture, shared between every text that draws this run.
    static std::shared_ptr<const Texture> RunTexture(const std::string& utf8, int pixelSize,
                                                     bool bold, int outline = 0);
};

}  // namespace engine
