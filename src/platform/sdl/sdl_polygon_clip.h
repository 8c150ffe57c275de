// Convex polygons cut to an upright box (Sutherland–Hodgman). Each corner carries a second pair
// of coordinates (a texture point, or a position) that is cut along with it, so a polygon can be
// cut by where it lies or by what part of its picture it shows.
#pragma once

#include <SDL.h>

#include <vector>

namespace gh::sdl {

struct ClipCorner {
  SDL_FPoint at;     // what the box cuts
  SDL_FPoint along;  // carried along
};

// The part of the polygon whose `at` lies inside the box, edges included; fewer than three
// corners when nothing of it does.
std::vector<ClipCorner> ClipToBox(std::vector<ClipCorner> poly, const SDL_FRect& box);

}  // namespace gh::sdl
