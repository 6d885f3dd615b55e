/*
 * Draws a DrawList with SDL's 2D renderer, either into a window or into an off-screen surface that
 * can be saved as PNG. Render scales the frame to fit the output, walks its commands and batches,
 * gets each batch's texture from a cache and hands both to Submit, which chooses between rectangle
 * copies and triangles. The cache is tied to one SDL renderer and ages by a frame counter.
 * Screenshots repaint the frame with a separate surface renderer that is kept between calls, so
 * they do not read back the window.
 */
#include "engine/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {
namespace {

// Textures no frame has drawn for this long are released.
constexpr uint64_t kTextureIdleFrames = 300;

// The weights add up to 1, so brightness stays in range: pure red becomes a grey of 0.3. Alpha is
// kept.
SDL_Color Bytes(Color c, bool grayscale) {
    if (grayscale) {
        float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        c = {l, l, l, c.a};
    }
    return {c.R8(), c.G8(), c.B8(), c.A8()};
}

// Uses the same weights as Bytes, cut to whole numbers: a red of 255 alone gives 76. Works on a
// copy, since the source pixels also serve the coloured version.
Bitmap Grayscale(const Bitmap& source) {
    Bitmap grey = source;
    for (size_t i = 0; i + 3 < grey.rgba.size(); i += 4) {
        auto l = static_cast<uint8_t>(0.3f * grey.rgba[i] + 0.59f * grey.rgba[i + 1] +
                                      0.11f * grey.rgba[i + 2]);
        grey.rgba[i] = grey.rgba[i + 1] = grey.rgba[i + 2] = l;
    }
    return grey;
}

}  // namespace

// Fractions of the size are cut off. The new renderer owns the surface, which SavePng later reads.
std::unique_ptr<SdlRenderer> SdlRenderer::ForSurface(Vec2 size) {
    int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log::Error(Cat("cannot create a ", w, "x", h, " surface: ", SDL_GetError()));
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log::Error(Cat("cannot create the software renderer: ", SDL_GetError()));
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, bool software) {
    SDL_Renderer* renderer = nullptr;
    if (software) {
        // This surface belongs to the window, so it is not passed on as owned. The window is
        // passed instead, because Render must then copy the surface to the screen itself.
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    } else {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        log::Error(Cat("cannot create a renderer for the window: ", SDL_GetError()));
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(
        new SdlRenderer(renderer, nullptr, software ? window : nullptr));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface, SDL_Window* window)
    : renderer_(renderer), surface_(ownedSurface), window_(window) {}

SdlRenderer::~SdlRenderer() {
    // Textures belong to the renderer and must go before it, and the surface it draws on must
    // outlast it.
    for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Vec2 SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Takes the smaller of the two ratios so the whole frame fits, and centres it. A 1280x720 frame in
// a 1920x1200 output gets scale 1.5, covers 1920x1080 and is offset by 0 and 60. An empty logical
// size returns early, as it would divide by zero.
SdlRenderer::Fit SdlRenderer::FitInto(Vec2 logical, Vec2 output) {
    if (logical.x <= 0 || logical.y <= 0) return {};
    float scale = std::min(output.x / logical.x, output.y / logical.y);
    return {scale, (output - logical * scale) / 2};
}

// Null means there is nothing to draw or the upload failed. A failure is not cached, so the next
// use tries again. The cache keeps the returned texture, so callers must not destroy it.
SDL_Texture* SdlRenderer::TextureFor(const std::shared_ptr<const Texture>& texture,
                                     bool grayscale) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    // A texture drawn both in colour and in grey has two entries.
    auto key = std::make_pair(texture->id(), grayscale);
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        it->second.lastFrame = frame_;
        return it->second.texture;
    }
    const Bitmap& pixels = texture->Pixels();
    Bitmap grey;
    const Bitmap* upload = &pixels;
    if (grayscale) {
        grey = Grayscale(pixels);
        upload = &grey;
    }
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, upload->width, upload->height);
    if (!made) {
        log::Error(Cat("cannot create a texture: ", SDL_GetError()));
        return nullptr;
    }
    // The last argument is the length of a row in bytes, at four bytes per pixel.
    SDL_UpdateTexture(made, nullptr, upload->rgba.data(), upload->width * 4);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    textures_[key] = {made, texture, frame_};
    return made;
}

// Runs after the frame is presented, when no queued drawing needs the textures. One last drawn in
// frame 100 survives frame 400 and goes in frame 401, or sooner if its source is gone.
void SdlRenderer::Evict() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired() || frame_ - it->second.lastFrame > kTextureIdleFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {

// The indices of a quad as drawables write them: b, b+1, b+2, b, b+2, b+3.
bool IsQuadAt(const std::vector<int>& indices, size_t i) {
    int b = indices[i];
    return indices[i + 1] == b + 1 && indices[i + 2] == b + 2 && indices[i + 3] == b &&
           indices[i + 4] == b + 2 && indices[i + 5] == b + 3;
}

// An upright, unflipped rectangle of one colour (corners bottom-left,
// bottom-right, top-right, top-left on screen).
bool IsPlainRect(const Vertex* q) {
    // The comparisons are exact on purpose of the copy path: a rotated, mirrored or shaded quad
    // fails one of them and is drawn as triangles. Screen y grows downwards, so the bottom corners
    // have the larger y.
    return q[0].position.y == q[1].position.y && q[2].position.y == q[3].position.y &&
           q[0].position.x == q[3].position.x && q[1].position.x == q[2].position.x &&
           q[1].position.x > q[0].position.x && q[0].position.y > q[3].position.y &&
           q[0].uv.x == q[3].uv.x && q[1].uv.x == q[2].uv.x && q[0].uv.y == q[1].uv.y &&
           q[2].uv.y == q[3].uv.y && q[1].uv.x > q[0].uv.x && q[0].uv.y > q[3].uv.y &&
           q[0].color == q[1].color && q[0].color == q[2].color && q[0].color == q[3].color;
}

}  // namespace

// Plain rectangles go through the renderer's blitter, which in software is
// many times faster than its triangle filler; everything else as triangles.
void SdlRenderer::Submit(const DrawBatch& batch, SDL_Texture* texture, bool grayscale,
                         const Fit& fit) {
    auto toScreen = [&](Vec2 p) {
        return SDL_FPoint{fit.offset.x + p.x * fit.scale, fit.offset.y + p.y * fit.scale};
    };
    // A member buffer, reused so that its memory is not allocated anew for each batch.
    std::vector<SDL_Vertex>& pending = geometry_;
    pending.clear();
    auto flush = [&] {
        if (pending.empty()) return;
        SDL_RenderGeometry(renderer_, texture, pending.data(), static_cast<int>(pending.size()),
                           nullptr, 0);
        pending.clear();
    };
    int texW = 0, texH = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    const auto& indices = batch.indices;
    const auto& vertices = batch.vertices;
    size_t i = 0;
    // One or two indices left over at the end are ignored.
    while (i + 3 <= indices.size()) {
        if (i + 6 <= indices.size() && IsQuadAt(indices, i) && IsPlainRect(&vertices[indices[i]])) {
            // Triangles collected so far must be drawn first, or this rectangle would end up
            // beneath shapes that come before it.
            flush();
            const Vertex* q = &vertices[indices[i]];
            // Corner 3 is the top left and corner 1 the bottom right.
            SDL_FPoint low = toScreen(q[3].position), high = toScreen(q[1].position);
            SDL_FRect dst{low.x, low.y, high.x - low.x, high.y - low.y};
            SDL_Color c = Bytes(q[0].color, grayscale);
            if (texture) {
                // Texture coordinates become whole texels: from 0.25 to 0.5 across a width of 256
                // gives x 64 and width 64. A part that rounds to no texels is not drawn.
                SDL_Rect src{static_cast<int>(std::lround(q[3].uv.x * texW)),
                             static_cast<int>(std::lround(q[3].uv.y * texH)),
                             static_cast<int>(std::lround((q[1].uv.x - q[3].uv.x) * texW)),
                             static_cast<int>(std::lround((q[1].uv.y - q[3].uv.y) * texH))};
                if (src.w > 0 && src.h > 0) {
                    // The colour and alpha stay set on the cached texture, so each copy must set
                    // its own.
                    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(texture, c.a);
                    SDL_RenderCopyF(renderer_, texture, &src, &dst);
                }
            } else {
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                SDL_RenderFillRectF(renderer_, &dst);
            }
            i += 6;
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            const Vertex& v = vertices[indices[i + k]];
            pending.push_back({toScreen(v.position), Bytes(v.color, grayscale), {v.uv.x, v.uv.y}});
        }
        i += 3;
    }
    flush();
}

void SdlRenderer::Render(std::shared_ptr<const DrawList> frame) {
    if (!frame) return;
    // Counted before any texture is looked up, so those used now carry this frame's number when
    // Evict compares them.
    ++frame_;
    Fit fit = FitInto(frame->size, outputSize());
    // SDL keeps the clip of the last command from the frame before, which would cut off the
    // background fill below.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The whole output turns black first, then the frame's own area gets its clear colour. What
    // stays black are the bars beside or above a frame of another shape.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Color clear = Bytes(frame->clearColor, false);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_FRect screen{fit.offset.x, fit.offset.y, frame->size.x * fit.scale,
                     frame->size.y * fit.scale};
    SDL_RenderFillRectF(renderer_, &screen);

    std::vector<SDL_Vertex> vertices;
    for (const DrawCommand& command : frame->commands) {
        if (command.clip) {
            const Rect& c = *command.clip;
            // Clips are given in frame units and SDL wants output pixels. At scale 1.5 and no
            // offset, x 10 and width 33 become 15 and 50: the position is cut off, the size
            // rounded.
            SDL_Rect clip{static_cast<int>(fit.offset.x + c.x * fit.scale),
                          static_cast<int>(fit.offset.y + c.y * fit.scale),
                          static_cast<int>(c.width * fit.scale + 0.5f),
                          static_cast<int>(c.height * fit.scale + 0.5f)};
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        for (const DrawBatch& batch : command.batches) {
            SDL_Texture* texture = TextureFor(batch.texture, command.grayscale);
            // Without this, Submit would take the null texture to mean a plain colour and fill the
            // shape.
            if (batch.texture && !texture) continue;
            Submit(batch, texture, command.grayscale, fit);
        }
    }
    SDL_RenderPresent(renderer_);
    // A software renderer on the window's surface changes only memory; this brings it to the
    // screen.
    if (window_) SDL_UpdateWindowSurface(window_);
    Evict();
}

bool SdlRenderer::SavePng(const std::filesystem::path& path) const {
    // Only renderers made by ForSurface own a surface, so one for a window returns false.
    if (!surface_) return false;
    if (IMG_SavePNG(surface_, path.string().c_str()) != 0) {
        log::Error(Cat("cannot write ", path.string(), ": ", IMG_GetError()));
        return false;
    }
    return true;
}

// The caller keeps painter between calls, so a series of equal-sized screenshots reuses its
// surface and cached textures. Another size builds a new one. If that fails, painter stays null
// and the next call tries again.
bool SdlRenderer::PaintScreenshot(std::unique_ptr<SdlRenderer>& painter,
                                  std::shared_ptr<const DrawList> frame,
                                  const std::filesystem::path& path) {
    if (!frame) return false;
    if (!painter || painter->outputSize() != frame->size) painter = ForSurface(frame->size);
    if (!painter) return false;
    painter->Render(frame);
    return painter->SavePng(path);
}

bool SdlRenderer::SaveScreenshot(std::shared_ptr<const DrawList> frame,
                                 const std::filesystem::path& path) {
    return PaintScreenshot(screenshots_, std::move(frame), path);
}

RecordingRenderer::RecordingRenderer() = default;
RecordingRenderer::~RecordingRenderer() = default;

// Takes the same path as SdlRenderer, so a screenshot needs no window here either.
bool RecordingRenderer::SaveScreenshot(std::shared_ptr<const DrawList> frame,
                                       const std::filesystem::path& path) {
    return SdlRenderer::PaintScreenshot(screenshots_, std::move(frame), path);
}

}  // namespace engine
