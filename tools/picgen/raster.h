// Small integer-only raster toolkit used to paint the game's pictures.
//
// All geometry is fixed point with kUnit sub-units per pixel and every test is done with integer
// arithmetic, so the output is bit-identical for every compiler optimisation level and target.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Geometry.h"

namespace picgen {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb Hex(uint32_t v) {
  return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

inline constexpr Rgb kWhite = {255, 255, 255};

// Blends from a toward b by t/256.
Rgb Mix(Rgb a, Rgb b, int t);
// Scales every channel by pct percent (clamped to 0..255).
Rgb Scale(Rgb c, int pct);
// Adds d to every channel (clamped).
Rgb Add(Rgb c, int d);

class Image {
 public:
  Image(int w, int h, Rgb fill = kWhite);
  int width() const { return w_; }
  int height() const { return h_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  Rgb Get(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
  void Set(int x, int y, Rgb c) {
    if (Inside(x, y))
      px_[static_cast<size_t>(y) * w_ + x] = c;
  }

 private:
  int w_, h_;
  std::vector<Rgb> px_;
};

// Encodes an uncompressed 24-bit bottom-up BMP (BITMAPINFOHEADER, 2835 pixels per metre).
std::vector<uint8_t> EncodeBmp(const Image& img);
bool WriteBmp(const Image& img, const std::string& path);
// Writes the bytes as the whole file at path; false if any of it could not be written.
bool WriteBytes(const std::vector<uint8_t>& bytes, const std::string& path);

// Fixed point: pixel (i, j) covers [i, i + 1) x [j, j + 1) in pixel units; its centre is sampled.
inline constexpr int kUnit = 16;
consteval int U(double v) {
  return static_cast<int>(v * kUnit + (v < 0 ? -0.5 : 0.5));
}

// A point in units: the layouts' point at the finer grain, under the same rule.
using Pt = TPoint;
consteval Pt P(double x, double y) {
  return {U(x), U(y)};
}
inline Pt Lerp(Pt a, Pt b, int t, int den) {
  return {a.X + (b.X - a.X) * t / den, a.Y + (b.Y - a.Y) * t / den};
}

// Sine and cosine of whole degrees, scaled by 2^14.
int Sin14(int deg);
int Cos14(int deg);
int64_t ISqrt(int64_t v);

// Points of a cubic Bezier curve, n + 1 samples including both ends.
std::vector<Pt> Bezier(Pt p0, Pt p1, Pt p2, Pt p3, int n = 16);

// Builds a polyline from straight and cubic pieces.
class Path {
 public:
  explicit Path(Pt start) { pts_.push_back(start); }
  Path& L(Pt p) {
    pts_.push_back(p);
    return *this;
  }
  Path& C(Pt c1, Pt c2, Pt end, int n = 12);
  const std::vector<Pt>& pts() const { return pts_; }

 private:
  std::vector<Pt> pts_;
};

class Mask {
 public:
  Mask(int w, int h) : w_(w), h_(h), m_(static_cast<size_t>(w) * h, 0) {}
  int width() const { return w_; }
  int height() const { return h_; }
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < w_ && y < h_ && m_[static_cast<size_t>(y) * w_ + x];
  }
  void Set(int x, int y, bool v = true) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_)
      m_[static_cast<size_t>(y) * w_ + x] = v;
  }
  // Pixels of the mask with a 4-neighbour outside it.
  Mask Border() const;
  Mask Shifted(int dx, int dy) const;
  // Pixels of the mask within `width` steps of a 4-neighbour outside it.
  Mask Edge(int width) const;
  // The mask grown by one pixel toward its 4-neighbours.
  Mask Grown() const;
  Mask operator|(const Mask& o) const;
  Mask operator&(const Mask& o) const;
  Mask operator-(const Mask& o) const;
  Mask& operator|=(const Mask& o) { return *this = *this | o; }

 private:
  int w_, h_;
  std::vector<uint8_t> m_;
};

// Shape factories and painting bound to one image. Points and radii pass through an optional
// scale-and-offset so a design can be reused at another size.
class Canvas {
 public:
  explicit Canvas(Image& img) : img_(img) {}
  Image& image() { return img_; }

  void SetTransform(Pt origin, int num, int den) {
    origin_ = origin;
    num_ = num;
    den_ = den;
  }
  // Width in pixels of the lines Draw and DrawThin add, so a design drawn large keeps its weight.
  void SetLineWidth(int px) { line_ = px; }

  Mask None() const { return Mask(img_.width(), img_.height()); }
  Mask All() const;
  Mask Ellipse(Pt c, int rx, int ry, int deg = 0) const;
  Mask Circle(Pt c, int r) const { return Ellipse(c, r, r); }
  Mask Polygon(const std::vector<Pt>& pts) const;
  // Rectangle with corners a (inclusive) and b (exclusive), in units.
  Mask Rect(Pt a, Pt b) const;
  Mask RoundRect(Pt a, Pt b, int r) const;
  Mask Capsule(Pt a, Pt b, int r) const;
  // A stroke along pts whose radius goes linearly from r0 to r1.
  Mask Stroke(const std::vector<Pt>& pts, int r0, int r1) const;
  // Sector of an annulus between radii r0 and r1, from deg0 counter-clockwise to deg1 (screen
  // angles: 0 points right, 90 points up).
  Mask Ring(Pt c, int r0, int r1, int deg0, int deg1) const;

  void Fill(const Mask& m, Rgb c);
  // Fills the mask and draws a line along its inner border.
  void Draw(const Mask& m, Rgb fill, Rgb line);
  // Fills the mask and draws a line just outside it (keeps thin parts visible).
  void DrawThin(const Mask& m, Rgb fill, Rgb line);

 private:
  Pt T(Pt p) const { return {origin_.X + p.X * num_ / den_, origin_.Y + p.Y * num_ / den_}; }
  int R(int r) const { return r * num_ / den_; }
  void Disc(Mask& m, Pt c, int r) const;

  Image& img_;
  Pt origin_{0, 0};
  int num_ = 1, den_ = 1;
  int line_ = 1;
};

// Fixed-seed xorshift generator for repeatable decoration.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 1u) {}
  uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  // Uniform-ish integer in [0, n).
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

 private:
  uint32_t s_;
};

// Draws a small picture given as text rows: each character is looked up in `palette`
// (pairs of char and colour); characters not listed are left untouched.
void DrawChars(Image& img, int ox, int oy, const std::vector<std::string>& rows,
               const std::vector<std::pair<char, Rgb>>& palette);

// Gives a figure on a white ground a dark silhouette outline `width` pixels wide and replaces any
// pure white pixel that is not connected to the surround by off-white, so colour-key transparency
// cannot punch holes into the figure. Returns how many such enclosed pixels were replaced.
int FinishFigure(Image& img, Rgb outline, int width = 1);

}  // namespace picgen
