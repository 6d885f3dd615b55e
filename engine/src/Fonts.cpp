/*
 * Measures and draws text with SDL_ttf and keeps the rendered runs as shared textures. The Fonts
 * calls go through one process-wide library object, created on first use, which opens fonts on
 * demand and caches them. Its mutex is taken by the Fonts methods themselves, not by the library's
 * own methods, so a caller must hold it around any access. When the fonts or SDL_ttf cannot be set
 * up, text measures as zero, bitmaps come back empty and textures come back null, so callers need
 * no separate check.
 */
#include "engine/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <mutex>
#include <tuple>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr std::array<const char*, 2> kRegularFiles = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
};
constexpr std::array<const char*, 2> kBoldFiles = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
};
// Run textures kept for reuse; beyond this, runs no text uses any more go.
constexpr size_t kRunCacheLimit = 2048;
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 400;

// The first path that exists wins, and an empty string means none does. The error_code overload
// makes a failed lookup count as missing instead of throwing.
std::string FindFile(const std::array<const char*, 2>& candidates) {
    for (const char* path : candidates) {
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) return path;
    }
    return {};
}

class FontLibrary {
public:
    static FontLibrary& Instance() {
        static FontLibrary library;
        return library;
    }

    // Guards fonts_ and runs. It is not recursive, so code holding it must not call back into a
    // Fonts method, which would lock it again.
    std::mutex mutex;

    bool available() const { return available_; }

    // Returns a cached font or opens one; the library keeps ownership, so callers must not close
    // it. The outline belongs to the key because it is a setting stored on the font itself:
    // sharing one font would let outlined text change plain text. Sizes are clamped before the
    // lookup, so requests for 1 and 4 share one entry.
    TTF_Font* Get(int size, bool bold, int outline) {
        size = std::clamp(size, kMinPixelSize, kMaxPixelSize);
        auto key = std::make_tuple(size, bold, outline);
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        if (!available_) return nullptr;
        TTF_Font* font = TTF_OpenFont((bold ? bold_ : regular_).c_str(), size);
        if (!font) {
            log::Error(Cat("cannot open font at size ", size, ": ", TTF_GetError()));
        } else if (outline > 0) {
            TTF_SetFontOutline(font, outline);
        }
        // A failed open is stored too, as null, so a bad size is logged once and not again on
        // every draw.
        fonts_[key] = font;
        return font;
    }

    // Keyed by text, requested size, bold and outline. The size here is the one asked for, before
    // Get clamps it.
    std::map<std::tuple<std::string, int, bool, int>, std::shared_ptr<const Texture>> runs;

    // Fonts must be closed before TTF_Quit, and TTF_Quit is called only if TTF_Init succeeded.
    ~FontLibrary() {
        for (auto& [key, font] : fonts_) {
            if (font) TTF_CloseFont(font);
        }
        if (available_) TTF_Quit();
    }

private:
    FontLibrary() {
        regular_ = FindFile(kRegularFiles);
        bold_ = FindFile(kBoldFiles);
        // Both faces are required: with just one of them found, the library stays unavailable and
        // Get returns null.
        if (regular_.empty() || bold_.empty()) {
            log::Error("DejaVu Sans is not installed (fonts-dejavu-core); text is not drawn");
            return;
        }
        if (TTF_Init() != 0) {
            log::Error(Cat("cannot start the font library: ", TTF_GetError()));
            return;
        }
        available_ = true;
    }

    bool available_ = false;
    std::string regular_;
    std::string bold_;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
};

}  // namespace

bool Fonts::Available() {
    auto& lib = FontLibrary::Instance();
    std::lock_guard lock(lib.mutex);
    return lib.available();
}

int Fonts::LineHeight(int pixelSize, bool bold) {
    auto& lib = FontLibrary::Instance();
    std::lock_guard lock(lib.mutex);
    TTF_Font* font = lib.Get(pixelSize, bold, 0);
    return font ? TTF_FontLineSkip(font) : 0;
}

int Fonts::Width(std::string_view utf8, int pixelSize, bool bold) {
    if (utf8.empty()) return 0;
    auto& lib = FontLibrary::Instance();
    std::lock_guard lock(lib.mutex);
    TTF_Font* font = lib.Get(pixelSize, bold, 0);
    int w = 0, h = 0;
    // A string_view need not end in a zero byte, so the text is copied into a std::string for the
    // C call.
    if (!font || TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h) != 0) return 0;
    return w;
}

Bitmap Fonts::Rasterize(std::string_view utf8, int pixelSize, bool bold, int outline) {
    auto& lib = FontLibrary::Instance();
    std::lock_guard lock(lib.mutex);
    TTF_Font* font = lib.Get(pixelSize, bold, outline);
    if (!font || utf8.empty()) return {};
    // Drawn in white, so the shape of the glyphs lies in the alpha channel and a tint can later
    // give any colour.
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, std::string(utf8).c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return {};
    // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which is the layout
    // copied below.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return {};
    Bitmap bitmap(surface->w, surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are copied one at a time because the pitch may include padding: a surface 5 pixels
        // wide holds 20 bytes of pixels per row, but its rows may start further apart than that.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        std::copy(row, row + surface->w * 4, bitmap.rgba.begin() + y * surface->w * 4);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return bitmap;
}

std::shared_ptr<const Texture> Fonts::RunTexture(const std::string& utf8, int pixelSize, bool bold,
                                                 int outline) {
    auto& lib = FontLibrary::Instance();
    auto key = std::make_tuple(utf8, pixelSize, bold, outline);
    int w = 0, h = 0;
    {
        std::lock_guard lock(lib.mutex);
        auto it = lib.runs.find(key);
        if (it != lib.runs.end()) return it->second;
        TTF_Font* font = lib.Get(pixelSize, bold, outline);
        // Failures return before anything is stored, so the same run is tried again on the next
        // call.
        if (!font || utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0 || w <= 0) {
            return nullptr;
        }
        if (lib.runs.size() >= kRunCacheLimit) {
            // A use count of 1 means the cache holds the last reference. Runs still held elsewhere
            // stay, so the map can grow past the limit while they are in use.
            std::erase_if(lib.runs, [](auto& entry) { return entry.second.use_count() == 1; });
        }
    }
    // Built with the mutex released, because the callback calls Rasterize, which takes the same
    // mutex. The arguments are captured by value, so the callback does not depend on this call's
    // references.
    auto texture = std::make_shared<Texture>(w, h, [utf8, pixelSize, bold, outline] {
        return Rasterize(utf8, pixelSize, bold, outline);
    });
    std::lock_guard lock(lib.mutex);
    lib.runs[key] = texture;
    return texture;
}

}  // namespace engine
