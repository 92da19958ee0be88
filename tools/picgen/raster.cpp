/*
 * Draws shapes in integer arithmetic and writes the finished image as a 24-bit BMP. The shape
 * methods of Canvas test pixel centres, kUnit steps apart, and give back a Mask without touching
 * the picture. Masks are then joined, cut, shifted, grown or peeled, and Fill, Draw and DrawThin
 * turn them into colour, later calls covering earlier ones. Sines, square roots and curves avoid
 * floating point, so their rounding doesn't vary between machines. FinishFigure belongs after the
 * painting of a figure, since it tells figure from surround by the colour kWhite.
 */
#include "raster.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace picgen {
namespace {

// Lets the colour arithmetic overshoot in int first; a bare cast would wrap 260 round to 4.
uint8_t Clamp8(int v) {
  return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

// sin(d degrees) * 2^14 for d = 0..90, from a fixed-point Taylor series evaluated at compile time.
constexpr std::array<int, 91> MakeSinTable() {
  std::array<int, 91> t{};
  constexpr int64_t kOne = int64_t{1} << 30;
  constexpr int64_t kPi = 3373259426;  // pi * 2^30
  for (int d = 0; d <= 90; ++d) {
    const int64_t x = kPi * d / 180;
    const int64_t x2 = x * x / kOne;
    int64_t term = x, sum = x;
    for (int k = 1; k <= 7; ++k) {
      // Both factors carry 30 fraction bits, so the product has 60 and is divided by kOne before
      // the factorial part. At 90 degrees it peaks near 3.9 * 2^60, which still fits in 64 bits; a
      // larger kOne would overflow.
      term = -term * x2 / kOne / ((2 * k) * (2 * k + 1));
      sum += term;
    }
    // Goes from 30 fraction bits to 14, with half a step added so the shift rounds to nearest.
    t[d] = static_cast<int>((sum + (int64_t{1} << 15)) >> 16);
  }
  return t;
}
constexpr std::array<int, 91> kSin = MakeSinTable();

}  // namespace

// t weighs b in 256ths, and 0 gives back a. From 100 towards 200, t = 64 gives 100 + (6400 + 128)
// / 256 = 125. A t outside 0 to 256 carries on past the two colours until the clamp stops it.
Rgb Mix(Rgb a, Rgb b, int t) {
  auto ch = [t](int x, int y) { return Clamp8(x + ((y - x) * t + (t >= 0 ? 128 : -128)) / 256); };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b)};
}

Rgb Scale(Rgb c, int pct) {
  return {Clamp8(c.r * pct / 100), Clamp8(c.g * pct / 100), Clamp8(c.b * pct / 100)};
}

Rgb Add(Rgb c, int d) {
  return {Clamp8(c.r + d), Clamp8(c.g + d), Clamp8(c.b + d)};
}

// The cast makes the product a size_t, so w * h isn't computed in int.
Image::Image(int w, int h, Rgb fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

std::vector<uint8_t> EncodeBmp(const Image& img) {
  const int w = img.width(), h = img.height();
  // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes (15 +
  // 3) & ~3 = 16.
  const uint32_t row = static_cast<uint32_t>((w * 3 + 3) & ~3);
  const uint32_t data = row * static_cast<uint32_t>(h);
  std::vector<uint8_t> out;
  out.reserve(54 + data);
  // Low byte first whatever the host's byte order, as BMP requires.
  auto u16 = [&out](uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto u32 = [&](uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  out.push_back('B');
  out.push_back('M');
  u32(54 + data);  // file size
  u32(0);          // reserved
  u32(54);         // pixel data offset
  u32(40);         // BITMAPINFOHEADER size
  u32(static_cast<uint32_t>(w));
  u32(static_cast<uint32_t>(h));  // positive height: rows stored bottom-up
  u16(1);                         // planes
  u16(24);                        // bits per pixel
  u32(0);                         // BI_RGB
  u32(data);
  // Horizontal and vertical resolution in pixels per metre; the two zeros after them are the
  // palette counts, unused at 24 bits.
  u32(2835);
  u32(2835);
  u32(0);
  u32(0);
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      const Rgb c = img.Get(x, y);
      // BMP stores blue first.
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    // The padding must bring each row to exactly the length counted in the header's sizes.
    for (uint32_t p = static_cast<uint32_t>(w) * 3; p < row; ++p)
      out.push_back(0);
  }
  return out;
}

bool WriteBmp(const Image& img, const std::string& path) {
  return WriteBytes(EncodeBmp(img), path);
}

bool WriteBytes(const std::vector<uint8_t>& bytes, const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f)
    return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first so that the file is closed even after a short write. It can fail itself
  // when the last buffered bytes don't reach the disk, and that counts as failure too. A failed
  // write may leave a partial file behind.
  return std::fclose(f) == 0 && ok;
}

int Sin14(int deg) {
  // The remainder keeps the sign of deg, so negative angles are lifted into 0 to 359 before the
  // quadrant is chosen: -90 becomes 270 and gives -kSin[90].
  deg %= 360;
  if (deg < 0)
    deg += 360;
  if (deg <= 90)
    return kSin[deg];
  if (deg <= 180)
    return kSin[180 - deg];
  if (deg <= 270)
    return -kSin[deg - 180];
  return -kSin[360 - deg];
}

int Cos14(int deg) {
  return Sin14(deg + 90);
}

// Square root rounded down, found one binary digit at a time; zero and negative input give 0. For
// v = 10, bit starts at 4: 4 is taken off, leaving 6 with r = 4; then bit = 1 takes off 5 and r
// becomes 2 + 1 = 3.
int64_t ISqrt(int64_t v) {
  if (v <= 0)
    return 0;
  int64_t r = 0;
  // Must be an even power of two, since each step divides it by four and has to end at 1.
  int64_t bit = int64_t{1} << 62;
  while (bit > v)
    bit >>= 2;
  while (bit) {
    if (v >= r + bit) {
      v -= r + bit;
      r = (r >> 1) + bit;
    } else {
      r >>= 1;
    }
    bit >>= 2;
  }
  return r;
}

// Gives n + 1 points, both ends exact. The weights are kept as whole numbers over n^3, so each
// coordinate is rounded once, halves away from zero. With n = 2 the middle of 0, 10, 10, 0 is (60
// + 4) / 8 = 8. n must be at least 1, because n3 is the divisor.
std::vector<Pt> Bezier(Pt p0, Pt p1, Pt p2, Pt p3, int n) {
  std::vector<Pt> out;
  const int64_t n3 = int64_t{n} * n * n;
  for (int i = 0; i <= n; ++i) {
    const int64_t t = i, s = n - i;
    const int64_t b0 = s * s * s, b1 = 3 * s * s * t, b2 = 3 * s * t * t, b3 = t * t * t;
    auto comb = [&](int a, int b, int c, int d) {
      const int64_t v = b0 * a + b1 * b + b2 * c + b3 * d;
      return static_cast<int>(v >= 0 ? (v + n3 / 2) / n3 : -((-v + n3 / 2) / n3));
    };
    out.push_back({comb(p0.X, p1.X, p2.X, p3.X), comb(p0.Y, p1.Y, p2.Y, p3.Y)});
  }
  return out;
}

// Continues from the last point, so the path must already have one. The curve's first point
// repeats it and is skipped.
Path& Path::C(Pt c1, Pt c2, Pt end, int n) {
  const std::vector<Pt> b = Bezier(pts_.back(), c1, c2, end, n);
  pts_.insert(pts_.end(), b.begin() + 1, b.end());
  return *this;
}

// Only the four direct neighbours count, so a gap touching a pixel diagonally doesn't make it
// border. At is also asked about positions one step outside the mask.
Mask Mask::Border() const {
  Mask out(w_, h_);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      if (At(x, y) && (!At(x - 1, y) || !At(x + 1, y) || !At(x, y - 1) || !At(x, y + 1))) {
        out.Set(x, y);
      }
    }
  }
  return out;
}

// Peels the mask from outside in, one ring per pass, so the band lies wholly within the shape. In
// a bar five pixels thick, width 2 takes the outer two on each side and leaves the middle one.
// Once nothing is left, further passes add nothing.
Mask Mask::Edge(int width) const {
  Mask edge(w_, h_), rest = *this;
  for (int i = 0; i < width; ++i) {
    const Mask ring = rest.Border();
    edge |= ring;
    rest = rest - ring;
  }
  return edge;
}

Mask Mask::Shifted(int dx, int dy) const {
  Mask out(w_, h_);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      if (At(x - dx, y - dy))
        out.Set(x, y);
    }
  }
  return out;
}

// A lone pixel becomes a plus of five, as growth doesn't go diagonally.
Mask Mask::Grown() const {
  Mask out(w_, h_);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      if (At(x, y) || At(x - 1, y) || At(x + 1, y) || At(x, y - 1) || At(x, y + 1))
        out.Set(x, y);
    }
  }
  return out;
}

// Both masks must have the same dimensions, here and in the next two operators: the loop indexes o
// by this mask's size without a check.
Mask Mask::operator|(const Mask& o) const {
  Mask out = *this;
  for (size_t i = 0; i < m_.size(); ++i)
    out.m_[i] = m_[i] | o.m_[i];
  return out;
}

Mask Mask::operator&(const Mask& o) const {
  Mask out = *this;
  for (size_t i = 0; i < m_.size(); ++i)
    out.m_[i] = m_[i] & o.m_[i];
  return out;
}

Mask Mask::operator-(const Mask& o) const {
  Mask out = *this;
  for (size_t i = 0; i < m_.size(); ++i)
    out.m_[i] = m_[i] & !o.m_[i];
  return out;
}

Mask Canvas::All() const {
  Mask m = None();
  for (int y = 0; y < img_.height(); ++y) {
    for (int x = 0; x < img_.width(); ++x)
      m.Set(x, y);
  }
  return m;
}

namespace {

// Pixel index range whose centres may lie within [lo, hi] (units).
int FirstPix(int lo) {
  // Deliberately a little wide, since callers test each centre exactly. Negative values need their
  // own branch because integer division rounds towards zero.
  return lo >= 0 ? lo / kUnit - 1 : -((-lo) / kUnit) - 2;
}
int LastPix(int hi) {
  return hi >= 0 ? hi / kUnit + 1 : -((-hi) / kUnit) + 1;
}
int Centre(int i) {
  return i * kUnit + kUnit / 2;
}

}  // namespace

Mask Canvas::Ellipse(Pt c, int rx, int ry, int deg) const {
  Mask m = None();
  c = T(c);
  // With both radii 0, each side of the test below would be 0 and the whole scanned box would be
  // set.
  rx = std::max(1, R(rx));
  ry = std::max(1, R(ry));
  const int cs = Cos14(deg), sn = Sin14(deg);
  const int r = std::max(rx, ry);
  // u and v carry the sine table's factor of 2^14, so their squares carry 2^28 and the limit is
  // shifted to match. The products go beyond 64 bits.
  const __int128 lim = static_cast<__int128>(rx) * rx * ry * ry << 28;
  for (int y = FirstPix(c.Y - r); y <= LastPix(c.Y + r); ++y) {
    for (int x = FirstPix(c.X - r); x <= LastPix(c.X + r); ++x) {
      const int64_t dx = Centre(x) - c.X, dy = Centre(y) - c.Y;
      // Rotate into the ellipse's frame (screen y grows downward, positive deg turns upward).
      const int64_t u = dx * cs - dy * sn;
      const int64_t v = dx * sn + dy * cs;
      const __int128 e =
          static_cast<__int128>(u) * u * ry * ry + static_cast<__int128>(v) * v * rx * rx;
      if (e <= lim)
        m.Set(x, y);
    }
  }
  return m;
}

// Even-odd rule: a centre is inside if an odd number of edges lie to its right, so areas the
// outline covers twice stay empty.
Mask Canvas::Polygon(const std::vector<Pt>& in) const {
  Mask m = None();
  if (in.size() < 3)
    return m;
  std::vector<Pt> pts;
  for (Pt p : in)
    pts.push_back(T(p));
  int x0 = pts[0].X, x1 = x0, y0 = pts[0].Y, y1 = y0;
  for (Pt p : pts) {
    x0 = std::min(x0, p.X);
    x1 = std::max(x1, p.X);
    y0 = std::min(y0, p.Y);
    y1 = std::max(y1, p.Y);
  }
  for (int y = FirstPix(y0); y <= LastPix(y1); ++y) {
    const int64_t py = Centre(y);
    for (int x = FirstPix(x0); x <= LastPix(x1); ++x) {
      const int64_t px = Centre(x);
      bool inside = false;
      for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const int64_t ax = pts[j].X, ay = pts[j].Y, bx = pts[i].X, by = pts[i].Y;
        // Counting an end level with py as not below it lets a vertex shared by two edges count
        // properly once, and skips horizontal edges, so dy is never 0 further on.
        if ((ay > py) == (by > py))
          continue;
        const int64_t dy = by - ay, lhs = (px - ax) * dy, rhs = (py - ay) * (bx - ax);
        // Compares px with the edge's x at this height without dividing; multiplying by a negative
        // dy turns the comparison round.
        if (dy > 0 ? lhs < rhs : lhs > rhs)
          inside = !inside;
      }
      if (inside)
        m.Set(x, y);
    }
  }
  return m;
}

Mask Canvas::Rect(Pt a, Pt b) const {
  a = T(a);
  b = T(b);
  Mask m = None();
  for (int y = FirstPix(a.Y); y <= LastPix(b.Y); ++y) {
    for (int x = FirstPix(a.X); x <= LastPix(b.X); ++x) {
      // The right and bottom sides are excluded, so rectangles sharing a side neither overlap nor
      // leave a gap. Corners in the wrong order give an empty mask.
      if (Centre(x) >= a.X && Centre(x) < b.X && Centre(y) >= a.Y && Centre(y) < b.Y)
        m.Set(x, y);
    }
  }
  return m;
}

Mask Canvas::RoundRect(Pt a, Pt b, int r) const {
  Mask m = Rect({a.X + r, a.Y}, {b.X - r, b.Y}) | Rect({a.X, a.Y + r}, {b.X, b.Y - r});
  m |= Circle({a.X + r, a.Y + r}, r) | Circle({b.X - r, a.Y + r}, r);
  m |= Circle({a.X + r, b.Y - r}, r) | Circle({b.X - r, b.Y - r}, r);
  return m;
}

// Adds to m instead of returning a new mask, so Stroke can stamp many discs into one. It takes c
// and r as they are, already converted by the caller.
void Canvas::Disc(Mask& m, Pt c, int r) const {
  const int64_t r2 = int64_t{r} * r;
  for (int y = FirstPix(c.Y - r); y <= LastPix(c.Y + r); ++y) {
    for (int x = FirstPix(c.X - r); x <= LastPix(c.X + r); ++x) {
      const int64_t dx = Centre(x) - c.X, dy = Centre(y) - c.Y;
      if (dx * dx + dy * dy <= r2)
        m.Set(x, y);
    }
  }
}

Mask Canvas::Capsule(Pt a, Pt b, int r) const {
  return Stroke({a, b}, r, r);
}

Mask Canvas::Stroke(const std::vector<Pt>& in, int r0, int r1) const {
  Mask m = None();
  if (in.empty())
    return m;
  std::vector<Pt> pts;
  for (Pt p : in)
    pts.push_back(T(p));
  r0 = R(r0);
  r1 = R(r1);
  // Total length decides how the radius is spread along the stroke.
  std::vector<int64_t> len(pts.size(), 0);
  for (size_t i = 1; i < pts.size(); ++i) {
    const int64_t dx = pts[i].X - pts[i - 1].X, dy = pts[i].Y - pts[i - 1].Y;
    len[i] = len[i - 1] + ISqrt(dx * dx + dy * dy);
  }
  // At least 1, so a single point or coincident points don't divide by zero.
  const int64_t total = std::max<int64_t>(1, len.back());
  Disc(m, pts[0], r0);
  for (size_t i = 1; i < pts.size(); ++i) {
    const int64_t seg = len[i] - len[i - 1];
    // Discs are stamped about 3 units apart; the segment's start is already covered by the disc
    // before it.
    const int steps = static_cast<int>(std::max<int64_t>(1, seg / 3));
    for (int k = 1; k <= steps; ++k) {
      const Pt c = Lerp(pts[i - 1], pts[i], k, steps);
      const int64_t at = len[i - 1] + seg * k / steps;
      // The radius follows the distance covered, not the point count. With segments of 30 and 60
      // and radii from 10 to 4, the joint gets 10 - 6 * 30 / 90 = 8.
      Disc(m, c, static_cast<int>(r0 + (r1 - r0) * at / total));
    }
  }
  return m;
}

Mask Canvas::Ring(Pt c, int r0, int r1, int deg0, int deg1) const {
  Mask m = None();
  c = T(c);
  r0 = R(r0);
  r1 = R(r1);
  // Makes the sweep run counter-clockwise from deg0: 300 to 60 becomes 300 to 420, a sweep of 120.
  while (deg1 < deg0)
    deg1 += 360;
  const int sweep = deg1 - deg0;
  // Direction vectors in a y-up frame.
  const int64_t ax = Cos14(deg0), ay = Sin14(deg0), bx = Cos14(deg1), by = Sin14(deg1);
  for (int y = FirstPix(c.Y - r1); y <= LastPix(c.Y + r1); ++y) {
    for (int x = FirstPix(c.X - r1); x <= LastPix(c.X + r1); ++x) {
      const int64_t dx = Centre(x) - c.X, dy = c.Y - Centre(y);
      const int64_t d2 = dx * dx + dy * dy;
      if (d2 > int64_t{r1} * r1 || d2 < int64_t{r0} * r0)
        continue;
      const int64_t ca = ax * dy - ay * dx;  // > 0: point is counter-clockwise of start
      const int64_t cb = bx * dy - by * dx;  // < 0: point is clockwise of end
      bool in;
      if (sweep >= 360) {
        in = true;
      } else if (sweep <= 180) {
        in = ca >= 0 && cb <= 0;
      } else {
        in = !(ca < 0 && cb > 0);
      }
      if (in)
        m.Set(x, y);
    }
  }
  return m;
}

void Canvas::Fill(const Mask& m, Rgb c) {
  for (int y = 0; y < img_.height(); ++y) {
    for (int x = 0; x < img_.width(); ++x) {
      if (m.At(x, y))
        img_.Set(x, y, c);
    }
  }
}

// The outline is taken from the shape's own rim and painted over the fill, so the shape doesn't
// get bigger.
void Canvas::Draw(const Mask& m, Rgb fill, Rgb line) {
  Fill(m, fill);
  Fill(m.Edge(line_), line);
}

// The outline goes around the shape, so parts too narrow to spare their rim keep their fill. The
// grown mask is painted first and the fill then covers all but its rim.
void Canvas::DrawThin(const Mask& m, Rgb fill, Rgb line) {
  Mask around = m;
  for (int i = 0; i < line_; ++i)
    around = around.Grown();
  Fill(around, line);
  Fill(m, fill);
}

// Characters missing from the palette leave the picture as it is, and rows may differ in length.
void DrawChars(Image& img, int ox, int oy, const std::vector<std::string>& rows,
               const std::vector<std::pair<char, Rgb>>& palette) {
  for (size_t y = 0; y < rows.size(); ++y) {
    for (size_t x = 0; x < rows[y].size(); ++x) {
      for (const auto& [ch, col] : palette) {
        if (rows[y][x] == ch)
          img.Set(ox + static_cast<int>(x), oy + static_cast<int>(y), col);
      }
    }
  }
}

// Outlines everything that isn't kWhite, then recolours enclosed white and returns how many pixels
// that was. Afterwards, any kWhite pixel left is connected to the picture's border, so keying out
// that colour can't pierce the figure.
int FinishFigure(Image& img, Rgb outline, int width) {
  const int w = img.width(), h = img.height();
  Mask figure(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!(img.Get(x, y) == kWhite))
        figure.Set(x, y);
    }
  }
  // Taken from the figure's own pixels, around its holes as well as its outer side.
  const Mask edge = figure.Edge(width);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (edge.At(x, y))
        img.Set(x, y, outline);
    }
  }
  // Flood the white surround from the picture's border; any other white pixel is a hole.
  Mask outside(w, h);
  std::vector<std::pair<int, int>> stack;
  for (int x = 0; x < w; ++x) {
    stack.push_back({x, 0});
    stack.push_back({x, h - 1});
  }
  for (int y = 0; y < h; ++y) {
    stack.push_back({0, y});
    stack.push_back({w - 1, y});
  }
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    // Neighbours are pushed unchecked, so the bounds test has to come first; the outside test ends
    // repeat visits.
    if (!img.Inside(x, y) || outside.At(x, y) || !(img.Get(x, y) == kWhite))
      continue;
    outside.Set(x, y);
    // Without diagonal steps the flood can't slip between two figure pixels that touch only at a
    // corner.
    stack.push_back({x + 1, y});
    stack.push_back({x - 1, y});
    stack.push_back({x, y + 1});
    stack.push_back({x, y - 1});
  }
  int holes = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (img.Get(x, y) == kWhite && !outside.At(x, y)) {
        img.Set(x, y, Hex(0xF2EEE4));
        ++holes;
      }
    }
  }
  return holes;
}

}  // namespace picgen
