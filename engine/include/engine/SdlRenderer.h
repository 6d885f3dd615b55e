#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Renderer.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// The SDL back end: draws each frame's triangles with SDL_RenderGeometry,
// the logical screen scaled to fit the output (letterboxed) and textures
// uploaded once and kept while they are used.
class SdlRenderer final : public Renderer {
public:
    // SDL's software renderer into an RGBA surface of `size` pixels: works
    // without any display.
    static std::unique_ptr<SdlRenderer> ForSurface(Vec2 size);
    // Draws into a window: with a renderer of its own, or with the software
    // renderer into the window's surface (a window of the offscreen driver).
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, bool software);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(std::shared_ptr<const DrawList> frame) override;
    // Paints `frame` with the software renderer into a surface of the frame's
    // size (no display needed), whatever this renderer draws into.
    bool SaveScreenshot(std::shared_ptr<const DrawList> frame,
                        const std::filesystem::path& path) override;
    // The surface's pixels as a PNG (surface targets only).
    bool SavePng(const std::filesystem::path& path) const;
    // What SaveScreenshot does, with `painter` the surface renderer kept
    // between screenshots (made or remade for the frame's size).
    static bool PaintScreenshot(std::unique_ptr<SdlRenderer>& painter,
                                std::shared_ptr<const DrawList> frame,
                                const std::filesystem::path& path);
    Vec2 outputSize() const;
    // Where a logical screen of `logical` size lands in the output.
    struct Fit {
        float scale = 1;
        Vec2 offset;
    };
    static Fit FitInto(Vec2 logical, Vec2 output);

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface, SDL_Window* window);
    SDL_Texture* TextureFor(const std::shared_ptr<const Texture>& texture, bool grayscale);
    void Submit(const DrawBatch& batch, SDL_Texture* texture, bool grayscale, const Fit& fit);
    void Evict();

    struct Cached {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<const Texture> source;
        uint64_t lastFrame = 0;
    };

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // owned, for surface targets
    SDL_Window* window_;    // not owned; set when drawing into the window's surface
    std::map<std::pair<uint64_t, bool>, Cached> textures_;
    std::vector<SDL_Vertex> geometry_;
    uint64_t frame_ = 0;
    std::unique_ptr<SdlRenderer> screenshots_;
};

}  // namespace engine
