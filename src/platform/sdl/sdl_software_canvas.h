// Draws a frame's pictures straight into the pixels of a 32-bit surface, for a software
// renderer drawing into a surface of its own: upright copies (scaled smoothly, mirrored, tinted)
// and textured triangles (turned pictures), each clipped and blended row by row. It draws what
// SDL's own software renderer would be asked to draw, without the scratch surfaces SDL goes
// through for scaled, mirrored and turned pictures, and with SDL's rules for where a picture
// lands (corners cut to whole pixels) and how it blends.
#pragma once

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gh::sdl {

// A picture's pixels in the canvas's byte order (R, G, B, A in memory), straight alpha.
struct CanvasPicture {
  int w = 0, h = 0;
  std::vector<Uint32> pixels;   // rows top first, w a row
  bool smooth = true;           // scaled with linear filtering, else the nearest texel
  SDL_Rect opaque{0, 0, 0, 0};  // the part holding every texel that is not clear
  // Per row, the columns [first, last) from its first texel that is not clear to its last one;
  // first == last for a clear row.
  std::vector<std::pair<int, int>> rowSpans;
  // Which picture it is, for keeping what is made of it between frames: a fresh number for
  // each picture made from pixels (0: none), so its pixels must not change afterwards.
  Uint64 id = 0;

  Uint32 At(int x, int y) const { return pixels[size_t(y) * size_t(w) + size_t(x)]; }
};

// The picture from rows of straight-alpha RGBA bytes.
CanvasPicture PictureFromRgba(const Uint8* rgba, int w, int h, int pitch);
// The surface's pixels as a picture (any format SDL converts); empty when it cannot.
CanvasPicture PictureFromSurface(SDL_Surface* surface);

// The texels an output pixel of a scaled copy shows: `index` and `next` mixed, `frac` 128ths of
// the way to the next.
struct ScaleTap {
  int index, next, frac;
};

// The part `src` of a picture scaled smoothly to w x h (mirrored by the flip): each pixel what a
// smooth copy of that size would lay over the target, so a copy of the result, unscaled, draws
// the same pixels.
CanvasPicture ScaledPicture(const CanvasPicture& pic, const SDL_Rect& src, int w, int h,
                            SDL_RendererFlip flip);

// Draws at once, into a surface with R, G, B, A in memory; one of several painters sharing a
// frame draws only its own band of rows, [top, bottom).
class CanvasPainter {
 public:
  explicit CanvasPainter(SDL_Surface* target, int top = 0,
                         int bottom = std::numeric_limits<int>::max());

  // The rows drawn on from now; the clip is set anew after it.
  void SetBand(int top, int bottom);
  // What may be drawn on (within the band); null: the whole surface.
  void SetClip(const SDL_Rect* clip);
  // The rectangle (within the clip) set to the opaque colour.
  void Fill(const SDL_Rect& r, SDL_Color c);
  // The part `src` of a picture drawn upright into `dst` (cut to whole pixels), scaled to fit,
  // mirrored by the flip, tinted by the colour and alpha and blended.
  void Copy(const CanvasPicture& pic, const SDL_Rect& src, const SDL_FRect& dst,
            SDL_RendererFlip flip, SDL_Color tint);
  // Triangles, three corners each, their texture coordinates fractions of the picture; no
  // picture: filled with the corners' colour. The first corner's colour tints the triangle.
  void Triangles(const CanvasPicture* pic, std::span<const SDL_Vertex> corners);
  // The pixels of a rectangle of the surface, and such a picture put back (opaque) at `at`.
  CanvasPicture Read(const SDL_Rect& r) const;
  void Put(const CanvasPicture& pic, const SDL_Rect& at);

 private:
  void Triangle(const CanvasPicture* pic, const SDL_Vertex& a, const SDL_Vertex& b,
                const SDL_Vertex& c);
  Uint32* Row(int y) const {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) + y * target_->pitch);
  }

  SDL_Surface* target_;
  int top_, bottom_;
  SDL_Rect clip_{};
  // Scratch tables of a copy's texels, kept to spare allocations.
  std::vector<ScaleTap> cols_, rows_;
};

// A frame's drawing, taken down in order and drawn at Finish (or before a Read): the target's
// rows in bands, each band drawing in order what reaches it, the bands shared out among a few
// threads kept for the canvas's life. The pictures must stay until then.
class SoftwareCanvas {
 public:
  // Rows a band at most: few enough that a thread's bands share out the work evenly, enough
  // that a picture reaches only a few of them. Where much is drawn over few rows (a crowd on
  // the lane), bands are cut thinner, down to kThinnestBand rows, so that no one band holds up
  // the frame.
  static constexpr int kBandRows = 16;
  static constexpr int kThinnestBand = 4;

  // Whether the canvas can draw into this surface: 32 bits, R, G, B, A in memory.
  static bool Suits(const SDL_Surface* surface);

  // Draws into the surface, which must suit it and outlive the canvas; threads 0: as many as
  // suit the machine (a few).
  explicit SoftwareCanvas(SDL_Surface* target, int threads = 0);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  void SetClip(const SDL_Rect* clip);
  void Fill(const SDL_Rect& r, SDL_Color c);
  void Copy(const CanvasPicture& pic, const SDL_Rect& src, const SDL_FRect& dst,
            SDL_RendererFlip flip, SDL_Color tint);
  // Triangles of vertices, three indices each.
  void Triangles(const CanvasPicture* pic, std::span<const SDL_Vertex> vertices,
                 std::span<const int> indices);
  void Put(const CanvasPicture& pic, const SDL_Rect& at);
  // Draws what was asked for so far, then reads.
  CanvasPicture Read(const SDL_Rect& r);
  // Draws everything asked for so far into the surface.
  void Finish();
  // The first row of each band the last Finish drew in, and the target's height last.
  const std::vector<int>& bandTops() const { return bandTops_; }

 private:
  struct Scaled;
  struct Op {
    enum Kind { kClip, kFill, kPut, kCopy, kTriangles } kind;
    const CanvasPicture* pic = nullptr;
    SDL_Rect rect{};   // clip, filled, put at, or the copy's source
    bool has = false;  // a clip and not none
    SDL_FRect dst{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{};
    size_t first = 0, count = 0;  // corners of the triangles
    // A smooth copy drawn from the picture scaled once for every copy of it at that size.
    Scaled* scaled = nullptr;
  };
  // A picture scaled when a frame first needs it, kept for the frames after while they copy it
  // at that size.
  struct Scaled {
    const Op* op = nullptr;  // this frame's first copy of it: the picture, source, size, flip
    std::once_flag made;
    CanvasPicture pic;
  };
  struct ScalingKey {
    Uint64 pic;  // its id
    SDL_Rect src;
    int w, h, flip;
    bool operator==(const ScalingKey& o) const;
  };
  struct ScalingHash {
    size_t operator()(const ScalingKey& k) const;
  };
  struct Scaling {
    Uint64 lastUsed = 0;             // the Finish that last had a copy of it
    std::unique_ptr<Scaled> scaled;  // none while it was copied once only
  };
  const CanvasPicture& ScaledFor(const Op& op) const;
  void ShareScaling();
  // What a band draws of an op: its triangles [first, first + count) of the corners, under the
  // clip op `clip` (none: the whole surface).
  struct Piece {
    Uint32 op, clip;
    Uint32 first = 0, count = 0;
  };
  static constexpr Uint32 kNoClip = std::numeric_limits<Uint32>::max();

  // The rows [top, bottom) the op's pieces may draw in, under the rows of the clip in force, and
  // how many pixels wide each piece is at most.
  template <typename F>
  void ForEachPiece(F&& f) const;
  void CutBands();
  void Bin();
  // Adds a piece to the bands its rows [top, bottom), within the target, reach.
  void Add(int top, int bottom, const Piece& piece);
  void PaintBand(CanvasPainter& painter, int band) const;
  // Draws bands until none are left; every thread's loop.
  void PaintBands(CanvasPainter& painter);
  void Help(size_t index);

  SDL_Surface* target_;
  std::vector<Op> ops_;
  std::vector<SDL_Vertex> corners_;
  std::vector<std::vector<Piece>> bands_;  // the first bandTops_.size() - 1 are this frame's
  std::vector<int> bandTops_;
  std::vector<int> bandOfRow_;
  std::vector<Sint64> rowWork_;  // scratch: the work estimated for each row
  // Scratch: this frame's pieces that reach the target and their rows there, found once while
  // the bands are cut and then handed to them.
  struct Placed {
    int top, bottom;
    Piece piece;
  };
  std::vector<Placed> placed_;
  std::unordered_map<ScalingKey, Scaling, ScalingHash> scalings_;
  Uint64 finishes_ = 0;

  // The helpers wait for a new frame, draw bands with this thread and report back.
  std::vector<std::thread> helpers_;
  std::vector<CanvasPainter> painters_;  // one a thread, this one's first
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  Uint64 frame_ = 0;  // frames handed out
  int busy_ = 0;      // helpers still at the frame
  bool stop_ = false;
  std::atomic<int> nextBand_{0};
};

}  // namespace gh::sdl
