// Collects textured triangles for SDL_RenderGeometry and sends them in as few calls as the
// texture changes allow: a run of pictures from one atlas page is one call. Any affine quad
// works, so rotated, mirrored and skewed pictures need nothing special. Every texture blends the
// same way (straight alpha), so the texture alone decides whether a picture joins the batch.
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

namespace gh::sdl {

class SoftwareCanvas;

class GeometryBatch {
 public:
  // Draws into the renderer's current target, whose size it reads once; given a canvas (which
  // must draw into that target), the copies and triangles are drawn by the canvas instead, from
  // the pictures the textures carry (SDL_GetTextureUserData), and SDL draws nothing. The pixels
  // covered are added up only when counted.
  explicit GeometryBatch(SDL_Renderer* renderer, SoftwareCanvas* canvas = nullptr,
                         bool countPixels = false);

  // A triangle fan around its first point, each point with its texture coordinate (ignored
  // without a texture). Triangles of either winding are drawn.
  void Fan(SDL_Texture* texture, std::span<const SDL_FPoint> points, std::span<const SDL_FPoint> uv,
           SDL_Color color);
  void Flush();
  int calls() const { return calls_; }
  // The pixels the fans and copies handed in cover, counted once per fan: what the driver has
  // to colour for them; 0 unless counted.
  double covered() const { return covered_; }

 private:
  void Copy(SDL_Texture* texture, std::span<const SDL_FPoint> quad, std::span<const SDL_FPoint> uv,
            SDL_Color color);
  void AddFan(SDL_Texture* texture, std::span<const SDL_FPoint> points,
              std::span<const SDL_FPoint> uv, SDL_Color color);

  SDL_Renderer* renderer_;
  SoftwareCanvas* canvas_;
  bool countPixels_;
  bool copyUpright_ = false;
  int targetWidth_ = 0, targetHeight_ = 0;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int calls_ = 0;
  double covered_ = 0;
};

}  // namespace gh::sdl
