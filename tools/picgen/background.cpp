// The river landscape behind the board: sky, sun, mountains, hills, two grassy banks and the
// river between them running from the upper left to the lower right.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "MisionariRozlozenie.h"
#include "pictures.h"

namespace picgen {
namespace {

// Builds one picture the size of the board by painting layers from back to front, each overwriting
// the pixels before it, so the order of calls in Background decides what hides what. Shores and
// hill outline are integer functions of x, which the painters, the scatter routines and
// CheckLayout all share, so moving a knot or a wave moves grass, water, ripples and reeds
// together. CheckLayout tests the same curves against the board's rectangles and reports each
// column where a boat, figure or card no longer fits. Scattered details draw from generators with
// fixed seeds, one per routine or patch.
constexpr int kW = MisionariRozlozenie::kDoska.Width, kH = MisionariRozlozenie::kDoska.Height;

struct Knot {
  int x;
  // The fraction lets the curves be rounded only at the end: 16 * 190 is row 190 exactly.
  int y16;  // sixteenths of a pixel
};

// Smooth curve through the knots: cubic Hermite pieces with central-difference slopes, evaluated
// with integers only.
int Curve16(const std::vector<Knot>& k, int x) {
  // Finds the piece from k[i] to k[i + 1] that holds x, so the knots must be in rising order of x.
  // Slopes also read one knot further on each side, so the outermost knots only steer their
  // neighbours, and x has to stay below the last knot but one, 680 in both tables.
  size_t i = 1;
  while (i + 2 < k.size() && x >= k[i + 1].x)
    ++i;
  auto slope = [&k](size_t j) -> int64_t {  // 1/16 px per px, scaled by 1024
    // For the far shore's knot at x = 0 this is (197 - 178) * 16 * 1024 / 150 = 2075, about two
    // sixteenths down per pixel to the right.
    return int64_t{k[j + 1].y16 - k[j - 1].y16} * 1024 / (k[j + 1].x - k[j - 1].x);
  };
  const int64_t h = k[i + 1].x - k[i].x, s = x - k[i].x;
  const int64_t y0 = k[i].y16, y1 = k[i + 1].y16, m0 = slope(i), m1 = slope(i + 1);
  const int64_t s2 = s * s, s3 = s2 * s, h2 = h * h, h3 = h2 * h;
  // The four Hermite weights are multiplied through by h3 to avoid fractions. The y terms carry
  // 1024 to match the scale of the slopes. With h = 80 the products pass 10^12, which is why
  // everything here is 64-bit. At s = 0 only h3 * y0 * 1024 is left, so the curve goes exactly
  // through its knots.
  const int64_t num = (2 * s3 - 3 * s2 * h + h3) * y0 * 1024 + (s3 - 2 * s2 * h + s * h2) * h * m0 +
                      (-2 * s3 + 3 * s2 * h) * y1 * 1024 + (s3 - s2 * h) * h * m1;
  const int64_t den = h3 * 1024;
  // Division truncates toward zero, so half the divisor is added to the magnitude and the sign put
  // back, which rounds to the nearest on both sides of zero.
  return static_cast<int>(num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den));
}

// The far curve must stay above the near one at every x, because PaintBanksAndRiver divides by the
// distance between them. At x = 0 the river is 262 - 190 = 72 pixels high.
const std::vector<Knot> kFarKnots = {
    {-80, 16 * 178}, {0, 16 * 190},   {70, 16 * 197},  {140, 16 * 201}, {210, 16 * 206},
    {280, 16 * 217}, {340, 16 * 226}, {400, 16 * 229}, {460, 16 * 230}, {530, 16 * 235},
    {600, 16 * 239}, {680, 16 * 242}, {760, 16 * 244}};
const std::vector<Knot> kNearKnots = {
    {-80, 16 * 254}, {0, 16 * 262},   {70, 16 * 268},  {140, 16 * 273}, {210, 16 * 275},
    {265, 16 * 276}, {320, 16 * 285}, {390, 16 * 291}, {460, 16 * 294}, {530, 16 * 296},
    {600, 16 * 298}, {680, 16 * 300}, {760, 16 * 301}};

int FarShore16(int x) {
  return Curve16(kFarKnots, x);
}
int NearShore16(int x) {
  return Curve16(kNearKnots, x);
}

// Sum of sines in sixteenths of a pixel; periods in pixels.
int Wave16(int x, int amp1, int period1, int phase1, int amp2, int period2, int phase2) {
  // Angles are whole degrees and the sine is scaled by 16384, so the result stays within 16 *
  // (amp1 + amp2) either way.
  return (amp1 * 16 * Sin14(x * 360 / period1 + phase1) +
          amp2 * 16 * Sin14(x * 360 / period2 + phase2)) /
         16384;
}

// Amplitudes 6 and 3 keep this outline between rows 63 and 81, above the front hill and well above
// the mountains' base at 110, which it therefore hides.
int BackHill(int x) {
  return 72 + Wave16(x, 6, 310, 20, 3, 137, 70) / 16;
}
// Stays between 82 and 94 pixels. The sixteenths are kept because PaintBanksAndRiver uses the
// remainder to soften the edge.
int FrontHill16(int x) {
  return 16 * 88 + Wave16(x, 4, 230, 100, 2, 97, 10);
}

// Brightness offset of the meadow: broad soft patches, no pixel noise.
int GrassShade(int x, int y) {
  // Three slanting waves with weights 4, 3 and 2 give offsets from -9 to 9. The first repeats
  // every 180 pixels across and every 72 down.
  return (4 * Sin14(x * 2 + y * 5) + 3 * Sin14(x * 3 - y * 7 + 40) + 2 * Sin14(x * 7 + y * 3)) /
         16384;
}

bool InCalmStrip(int x, int y) {
  return x < 548 && y >= 390 && y < 450;
}

// 256 well away from the calm strip behind the history cards, fading to 0 inside it.
int Liveliness(int x, int y) {
  // Both distances are 0 inside the strip, which gives 64, a quarter of the full effect. Each
  // pixel away adds 16, so y = 380 gives 64 + 10 * 16 = 224 and twelve pixels away reaches the cap
  // of 256.
  const int dx = x < 548 ? 0 : x - 548;
  const int dy = y < 390 ? 390 - y : (y >= 450 ? y - 449 : 0);
  return std::min(256, 64 + std::max(dx, dy) * 16);
}

struct Mountain {
  int ax, ay;       // apex
  // The apex must lie strictly between the two ends, since both distances are divisors in
  // PaintMountains. The ends may lie outside the picture.
  int left, right;  // base ends at y = kMountainBase
  Rgb lit, dark;
};
constexpr int kMountainBase = 110;

void PaintSky(Image& img) {
  const Rgb top = Hex(0x5C9AD6), low = Hex(0xCFE5F4);
  for (int y = 0; y < kH; ++y) {
    // The blend is complete at row 100; the rows below are flat and get covered by later layers.
    const Rgb c = Mix(top, low, std::min(256, y * 256 / 100));
    for (int x = 0; x < kW; ++x)
      img.Set(x, y, c);
  }
}

void PaintCloud(Canvas& cv, Pt c, int size) {
  const int scale = kUnit * size;
  const Rgb body = Hex(0xF8FAFD), shade = Hex(0xDCE6F1);
  Mask m = cv.None();
  // Each puff is an x offset, a y offset and a radius, measured from the cloud's centre.
  const int puffs[][3] = {{-22, 2, 9}, {-10, -4, 12}, {5, -7, 14}, {19, -2, 10}, {28, 3, 7}};
  for (const auto& p : puffs) {
    m |= cv.Circle({c.X + p[0] * scale, c.Y + p[1] * scale}, p[2] * scale);
  }
  // Every puff reaches lower than 6 below the centre, so this cut gives the cloud a flat
  // underside.
  m = m - cv.Rect({c.X - 40 * scale, c.Y + 6 * scale}, {c.X + 40 * scale, c.Y + 30 * scale});
  cv.Fill(m, shade);
  // Only the overlap of the cloud with its shifted copy is brightened, which leaves a shaded strip
  // along the edge.
  cv.Fill(m & m.Shifted(0, -3), body);
}

void PaintSun(Canvas& cv) {
  const Pt c = P(84, 38);
  for (int i = 0; i < 16; ++i) {
    // Worked out from i each time, so the truncated half degrees (22, 45, 67) do not add up around
    // the circle.
    const int deg = i * 360 / 16;
    // Rays start at 22 while the disc ends at 20, which leaves a thin ring of sky between them.
    // Odd rays are shorter.
    const int r0 = U(22), r1 = (i % 2) ? U(29) : U(35);
    auto at = [&](int r, int d) {
      return Pt{c.X + r * Cos14(d) / 16384, c.Y - r * Sin14(d) / 16384};
    };
    cv.Fill(cv.Polygon({at(r0, deg - 7), at(r1, deg), at(r0, deg + 7)}), Hex(0xFFD64D));
  }
  cv.Fill(cv.Circle(c, U(20)), Hex(0xF9C433));
  cv.Fill(cv.Circle(c, U(18.5)), Hex(0xFFDB4A));
  cv.Fill(cv.Circle({c.X - U(4), c.Y - U(4)}, U(11)), Hex(0xFFE97E));
}

void PaintMountains(Image& img) {
  // The paler, more distant range comes first so that the darker peaks in front overlap it.
  const std::vector<Mountain> ranges = {
      {122, 36, 20, 240, Hex(0x9FB2CA), Hex(0x8599B5)},
      {335, 24, 215, 470, Hex(0x9FB2CA), Hex(0x8599B5)},
      {560, 30, 430, 700, Hex(0x9FB2CA), Hex(0x8599B5)},
      {18, 48, -90, 120, Hex(0x8296B2), Hex(0x6A7D9C)},
      {228, 42, 140, 320, Hex(0x8296B2), Hex(0x6A7D9C)},
      {452, 40, 360, 548, Hex(0x8296B2), Hex(0x6A7D9C)},
      {648, 50, 565, 740, Hex(0x8296B2), Hex(0x6A7D9C)},
  };
  const Rgb snow = Hex(0xF3F6FA), snow_shade = Hex(0xD2DCEA);
  for (const Mountain& m : ranges) {
    for (int x = std::max(0, m.left); x < std::min(kW, m.right); ++x) {
      // Ridge height with a little rocky unevenness.
      const int rough = (Sin14(x * 23) + Sin14(x * 41 + 30)) / 8192;
      int ridge;
      if (x <= m.ax) {
        // A straight line from apex to base: for the first peak, x = 71 gives 36 + 74 * 51 / 102 =
        // 73.
        ridge = m.ay + (kMountainBase - m.ay) * (m.ax - x) / (m.ax - m.left);
      } else {
        ridge = m.ay + (kMountainBase - m.ay) * (x - m.ax) / (m.right - m.ax);
      }
      // The unevenness is up to 4 rows either way; the apex column is left out so the peak keeps
      // its given height.
      ridge += (x == m.ax) ? 0 : rough;
      // A zigzag repeating every ten columns: the depth runs between 12 and 17 rows.
      const int depth = 12 + std::abs((x + m.ax) % 10 - 5);  // jagged snow line
      for (int y = std::max(0, ridge); y < kMountainBase; ++y) {
        // The face to the right of a line falling from the apex lies in shadow.
        const bool shadow = (x - m.ax) * 4 > (y - m.ay);
        // The shadow's edge moves one column right for every four rows down: 40 rows below the
        // apex it begins 11 columns to the right.
        Rgb c = shadow ? m.dark : m.lit;
        // Measured from the apex and not from the ridge in this column, so the lower flanks get no
        // snow.
        if (y < m.ay + depth)
          c = shadow ? snow_shade : snow;
        img.Set(x, y, c);
      }
    }
  }
}

void PaintHills(Image& img) {
  const Rgb back = Hex(0x5F9A5C), back_low = Hex(0x6FA85A);
  for (int x = 0; x < kW; ++x) {
    const int top = BackHill(x);
    // Fills down to the bottom edge; the meadow and river are painted over it later.
    for (int y = top; y < kH; ++y) {
      Rgb c = Mix(back, back_low, std::min(256, (y - top) * 256 / 20));
      if (y == top)
        c = Scale(back, 88);
      img.Set(x, y, c);
    }
  }
}

// Rows of small round trees standing on the back hills.
void PaintHillTrees(Canvas& cv) {
  const int xs[] = {172, 181, 190, 508, 517, 598, 606};
  for (int x : xs) {
    // Sunk three rows below the hill's edge so the trunks stand in the grass and not on the
    // outline.
    const int base = BackHill(x) + 3;
    cv.Fill(cv.Rect({U(1) * x - U(1), U(1) * base - U(3)}, {U(1) * x + U(1), U(1) * base + U(1)}),
            Hex(0x5A4530));
    cv.Draw(cv.Ellipse({U(1) * x, U(1) * base - U(7)}, U(4), U(6)), Hex(0x3F7A3C), Hex(0x2F5E2E));
  }
}

Rgb UpperGrass(int x, int y) {
  const int hill = FrontHill16(x) / 16;
  const Rgb far = Hex(0x8CBF58), near = Hex(0x6EAE43);
  const int t = std::clamp((y - hill) * 256 / 120, 0, 256);
  return Add(Mix(far, near, t), GrassShade(x, y));
}

Rgb LowerGrass(int x, int y) {
  const Rgb top = Hex(0x67AB3F), bottom = Hex(0x4F9A35);
  // The gradient runs from row 280 to row 480 and is flat outside that.
  const int t = std::clamp((y - 280) * 256 / 200, 0, 256);
  // Behind the history cards the largest offset shrinks from 9 to 9 * 64 / 256 = 2, so the grass
  // there is almost even.
  const int shade = GrassShade(x, y) * Liveliness(x, y) / 256;
  return Add(Mix(top, bottom, t), shade);
}

void PaintBanksAndRiver(Image& img) {
  const Rgb sand = Hex(0xCDB583), earth = Hex(0x9C8359), wet = Hex(0x7B6A4A);
  const Rgb water_edge = Hex(0x5E9BD3), water_deep = Hex(0x2F69A8), shallow = Hex(0x7DB3E2);
  for (int x = 0; x < kW; ++x) {
    const int hill16 = FrontHill16(x), hill = hill16 / 16;
    const int far16 = FarShore16(x), near16 = NearShore16(x);
    const int far = FarShore(x), near = NearShore(x);
    // Between 2 and 6 rows, so it is never zero where it divides below.
    const int bank = 4 + (Sin14(x * 3 + 60) * 2) / 16384;  // height of the far bank's face
    for (int y = hill; y < kH; ++y) {
      Rgb c;
      if (y < far - bank) {
        c = UpperGrass(x, y);
        // Blends the meadow's top row with the hills already in the picture, by the part of the
        // pixel above the curve: a line at 88.5 has remainder 8 and weight 128, an even mix.
        // PaintHills must have run before.
        if (y == hill)
          c = Mix(Scale(UpperGrass(x, y), 86), img.Get(x, y), (hill16 % 16) * 16);
      } else if (y < far) {
        // Earthy face of the far bank, sand on top getting darker and wet toward the water.
        const int t = (y - (far - bank)) * 256 / bank;
        c = Mix(sand, earth, t);
        if (y == far - 1)
          c = wet;
      } else if (y < near) {
        const int w16 = near16 - far16;
        // Adding 8 measures from the pixel's centre. At x = 0, row 226 gives (3624 - 3040) * 256 /
        // 1152 = 129, almost midstream.
        const int d = (16 * y + 8 - far16) * 256 / w16;  // 0 at the far bank, 256 at the near one
        const int mid = 256 - std::abs(d - 128) * 2;     // 256 in the middle of the stream
        c = Mix(water_edge, water_deep, std::clamp(mid * 3 / 2, 0, 256));
        if (y == far)
          c = shallow;
        if (y == near - 1)
          c = Mix(c, shallow, 150);
      } else if (y < near + 3) {
        // Three rows of beach: damp, dry, then half mixed with grass.
        c = (y == near) ? Mix(wet, sand, 90) : sand;
        if (y == near + 2)
          c = Mix(sand, LowerGrass(x, y), 128);
      } else {
        c = LowerGrass(x, y);
      }
      img.Set(x, y, c);
    }
  }
}

// Short bright ripples drifting along the stream.
void PaintRipples(Image& img) {
  Rng rng(20240611u);
  const Rgb light = Hex(0x9BC9EE), soft = Hex(0x6EA6DB);
  for (int i = 0; i < 70; ++i) {
    const int x0 = rng.Below(kW);
    const int far = FarShore(x0), near = NearShore(x0);
    // Below, the range for y0 is near - far - 10, which has to stay positive; narrower places are
    // skipped.
    if (near - far < 16)
      continue;
    const int y0 = far + 5 + rng.Below(near - far - 10);
    const int len = 7 + rng.Below(10);
    const Rgb c = (i % 3) ? light : soft;
    for (int k = 0; k < len; ++k) {
      // Can run up to 15 columns past the right edge, and the shore curves are evaluated there
      // before the x < kW test, so their knots must reach beyond the picture.
      const int x = x0 + k;
      // Follow the river's slope and bow the ripple upward in its middle.
      const int drift = (FarShore16(x) + NearShore16(x) - FarShore16(x0) - NearShore16(x0)) / 32;
      // Raises roughly the middle half: with len = 12, k from 4 to 8.
      const int bow = (k > len / 4 && k < len - len / 4) ? 1 : 0;
      const int y = y0 + drift - bow;
      // Tested against the shores at this column, not at x0, so a long ripple cannot run onto a
      // bank.
      if (x < kW && y > FarShore(x) + 2 && y < NearShore(x) - 3)
        img.Set(x, y, c);
    }
  }
}

// Little grass tufts: three blades, darker and lighter than the meadow.
void PaintTufts(Image& img) {
  Rng rng(7771u);
  for (int cy = 96; cy < kH; cy += 11) {
    for (int cx = 0; cx < kW; cx += 17) {
      // One candidate per 17 x 11 cell spreads the tufts evenly without visible rows. All three
      // draws come before any test, so skipping a tuft does not change the ones after it.
      const int x = cx + rng.Below(17), y = cy + rng.Below(11);
      const int kind = rng.Below(4);
      if (x >= kW || y >= kH)
        continue;
      const bool upper = y < FarShore(x) - 7 && y > HillLine(x) + 4;
      const bool lower = y > NearShore(x) + 5;
      if (!upper && !lower)
        continue;
      // Blades grow upward by up to four rows, so the second test stops a tuft rooted just below
      // the strip from poking into it.
      if (InCalmStrip(x, y) || InCalmStrip(x, y - 4))
        continue;
      if (upper && kind == 0)
        continue;  // the distant bank looks smoother
      // Taken from the painted meadow before the blades are set, so the tuft follows the local
      // shade.
      const Rgb base = img.Get(x, y);
      const Rgb dark = Scale(base, 78), light = Add(base, 22);
      const int tall = upper ? 2 : 3 + (kind & 1);
      for (int k = 0; k < tall; ++k)
        img.Set(x, y - k, dark);
      img.Set(x - 1, y, dark);
      img.Set(x - 2, y - 1, dark);
      img.Set(x + 1, y, light);
      img.Set(x + 2, y - 1, light);
      if (!upper)
        img.Set(x + 2, y - 2, light);
    }
  }
}

void PaintFlowers(Image& img) {
  Rng rng(4242u);
  const Rgb colours[] = {Hex(0xF6D84A), Hex(0xF4F0E6), Hex(0xE58DB4), Hex(0xF6D84A)};
  for (int i = 0; i < 60; ++i) {
    // The margins keep the whole flower, stem included, inside the picture.
    const int x = 2 + rng.Below(kW - 4), y = 100 + rng.Below(kH - 102);
    const Rgb c = colours[i % 4];
    const bool upper = y < FarShore(x) - 8 && y > HillLine(x) + 10;
    const bool lower = y > NearShore(x) + 8;
    if ((!upper && !lower) || InCalmStrip(x, y) || InCalmStrip(x, y + 2))
      continue;
    // On the distant bank a flower is a single dot.
    if (upper) {
      img.Set(x, y, c);
      continue;
    }
    img.Set(x, y, c);
    img.Set(x - 1, y, c);
    img.Set(x + 1, y, c);
    img.Set(x, y - 1, c);
    img.Set(x, y + 1, Hex(0x3F7F2C));
    // Set last, because the petal colour was already put in the centre.
    img.Set(x, y, Hex(0xE9A23B));
  }
}

void PaintReeds(Canvas& cv, int x0, int x1, bool near_bank) {
  Image& img = cv.image();
  // Seeded from the patch's ends, so each patch has its own pattern and moving one leaves the
  // others as they were.
  Rng rng(static_cast<uint32_t>(x0 * 31 + x1));
  for (int x = x0; x <= x1; x += 2 + rng.Below(3)) {
    const int base = near_bank ? NearShore(x) + 1 : FarShore(x) - 1;
    const int tall = 6 + rng.Below(7);
    const Rgb c = rng.Below(2) ? Hex(0x3E7A30) : Hex(0x56923A);
    const int lean = rng.Below(3) - 1;
    for (int k = 0; k < tall; ++k)
      img.Set(x + (k > tall / 2 ? lean : 0), base - k, c);
    // About one reed in three gets a brown head covering the top two pixels of an upright stem and
    // one above it.
    if (rng.Below(3) == 0) {
      const int tx = x + lean, ty = base - tall;
      img.Set(tx, ty, Hex(0x6B4A2A));
      img.Set(tx, ty + 1, Hex(0x6B4A2A));
      img.Set(tx, ty + 2, Hex(0x6B4A2A));
    }
  }
}

void PaintTree(Canvas& cv, int x, int base, int size) {
  const Rgb trunk = Hex(0x6E4B2C), trunk_dark = Hex(0x4A321E);
  const Rgb leaf_dark = Hex(0x2F6B2E), leaf = Hex(0x3F8A36), leaf_light = Hex(0x5EA645);
  // Sizes are in tenths: size 10 makes s one pixel and the tree 28 pixels tall, size 6 about 17.
  const int X = x * kUnit, B = base * kUnit, s = size * kUnit / 10;
  cv.Fill(cv.Ellipse({X + 2 * s, B}, 9 * s, 2 * s), Hex(0x4F8C36));  // shadow on the grass
  cv.Draw(cv.Polygon(
              {{X - s, B}, {X - s * 6 / 10, B - 11 * s}, {X + s * 6 / 10, B - 11 * s}, {X + s, B}}),
          trunk, trunk_dark);
  const int blobs[][3] = {{-5, -14, 6}, {5, -14, 6}, {0, -19, 7}, {-3, -23, 5}, {4, -22, 5}};
  Mask crown = cv.None();
  for (const auto& b : blobs)
    crown |= cv.Circle({X + b[0] * s, B + b[1] * s}, b[2] * s);
  cv.Draw(crown, leaf, leaf_dark);
  cv.Fill(crown & cv.Circle({X - 2 * s, B - 21 * s}, 5 * s) & crown.Shifted(2, 2), leaf_light);
  cv.Fill(crown & crown.Shifted(-2, -2) & cv.Rect({X - 12 * s, B - 14 * s}, {X + 12 * s, B}),
          Scale(leaf, 85));
}

void PaintBush(Canvas& cv, int x, int base) {
  const int X = x * kUnit, B = base * kUnit;
  Mask m = cv.Ellipse({X - U(9), B - U(6)}, U(9), U(7)) |
           cv.Ellipse({X + U(8), B - U(6)}, U(10), U(7)) | cv.Ellipse({X, B - U(11)}, U(9), U(8));
  // The two lower ellipses reach one pixel below the base; this trims them flat to the ground.
  m = m - cv.Rect({X - U(30), B}, {X + U(30), B + U(20)});
  cv.Draw(m, Hex(0x3C8233), Hex(0x2B5F26));
  cv.Fill(m & cv.Ellipse({X - U(3), B - U(14)}, U(5), U(3)), Hex(0x5AA144));
  cv.Fill(cv.Circle({X - U(6), B - U(8)}, U(1.2)), Hex(0xD8434A));
  cv.Fill(cv.Circle({X + U(7), B - U(10)}, U(1.2)), Hex(0xD8434A));
  cv.Fill(cv.Circle({X + U(2), B - U(5)}, U(1.2)), Hex(0xD8434A));
}

}  // namespace

int FarShore(int x) {
  // Rounds to the nearest row: 3047 gives 190, 3048 gives 191.
  return (FarShore16(x) + 8) / 16;
}
int NearShore(int x) {
  return (NearShore16(x) + 8) / 16;
}
int HillLine(int x) {
  // Truncates where the shores round, to match the first meadow row in PaintBanksAndRiver.
  return FrontHill16(x) / 16;
}

std::vector<std::string> CheckLayout() {
  // Gets one message per failing column, so one misplaced figure can give many; empty means that
  // everything fits.
  std::vector<std::string> errors;
  auto need = [&errors](bool ok, const std::string& what, int x) {
    if (!ok)
      errors.push_back(what + " fails at x=" + std::to_string(x));
  };
  // The missionaries board, in background pixels: a board point (x, y) shows background pixel
  // (x - 1, y - 1), since the background is drawn at board point (1, 1).
  namespace M = MisionariRozlozenie;
  auto at = [](TPoint p, TSize size) { return TRect::At(p, size) + TPoint{-1, -1}; };
  const TRect left_boat = at(M::kLavyBreh, M::kLodka);
  const TRect right_boat = at(M::kPravyBreh, M::kLodka);
  const TRect left_m1 = at(M::Misionar(M::kLavyBreh, M::kLavyPosun, 1), M::kMisionar);
  const TRect left_m3 = at(M::Misionar(M::kLavyBreh, M::kLavyPosun, 3), M::kMisionar);
  const TRect left_c1 = at(M::Ludozrut(M::kLavyBreh, M::kLavyPosun, 1), M::kLudozrut);
  const TRect right_m3 = at(M::Misionar(M::kPravyBreh, M::kPravyPosun, 3), M::kMisionar);
  const TRect right_c1 = at(M::Ludozrut(M::kPravyBreh, M::kPravyPosun, 1), M::kLudozrut);
  const TRect right_c3 = at(M::Ludozrut(M::kPravyBreh, M::kPravyPosun, 3), M::kLudozrut);
  // Boats float: the whole rectangle lies on water.
  for (int x = left_boat.X; x < left_boat.Right(); ++x) {
    // The row at Bottom() is the first one under the boat, so the near shore may start exactly
    // there.
    need(FarShore(x) < left_boat.Y && NearShore(x) >= left_boat.Bottom(), "left boat on water", x);
  }
  for (int x = right_boat.X; x < right_boat.Right(); ++x) {
    need(FarShore(x) < right_boat.Y && NearShore(x) >= right_boat.Bottom(), "right boat on water",
         x);
  }
  // Left bank figures: below the near shore.
  for (int x = left_c1.X; x < left_m3.Right(); ++x)
    need(NearShore(x) < left_m1.Y, "left bank under heads", x);
  for (int x = left_m1.X; x < left_m3.Right(); ++x)
    need(NearShore(x) >= left_boat.Bottom(), "near shore below left boat", x);
  // Right bank figures: feet above the far shore, with a row of grass below them, heads below
  // the hills.
  for (int x = right_c1.X; x < right_m3.Right(); ++x)
    need(FarShore(x) > right_c1.Bottom(), "right bank under feet", x);
  for (int x = right_c1.X; x < right_c3.Right(); ++x)
    need(FarShore(x) < right_boat.Y, "far shore above right boat", x);
  for (int x = 300; x <= 480; ++x)
    need(HillLine(x) < 95, "hills below right heads", x);
  for (int x = 440; x <= 639; ++x)
    need(HillLine(x) < 100, "room for cargo on upper bank", x);
  for (int x = 300; x <= 633; ++x)
    need(NearShore(x) <= 300, "room for cargo on lower bank", x);
  // History strip, undo arrow and restart button on the lower bank.
  const TRect first_card = at(M::Karticka(0, kH), M::kKarticka);
  const TRect last_card = at(M::Karticka(20, kH), M::kKarticka);
  // Cards of mixed crews are one column wider than the frame drawn around them.
  for (int x = first_card.X; x < last_card.Right() + 1; ++x)
    need(NearShore(x) < first_card.Y, "history on grass", x);
  for (int x = 392; x <= 431; ++x)
    need(NearShore(x) < 388, "undo arrow on grass", x);
  for (int x = 560; x <= 625; ++x)
    need(NearShore(x) < 408, "restart button on grass", x);
  return errors;
}

Image Background() {
  Image img(kW, kH);
  Canvas cv(img);
  PaintSky(img);
  PaintCloud(cv, P(262, 26), 1);
  PaintCloud(cv, P(600, 18), 1);
  PaintSun(cv);
  PaintMountains(img);
  PaintHills(img);
  PaintHillTrees(cv);
  // Has to come after the hills, whose pixels it blends with, and before the ripples, tufts and
  // flowers, which it would otherwise paint over.
  PaintBanksAndRiver(img);
  PaintRipples(img);
  PaintTufts(img);
  PaintFlowers(img);
  PaintReeds(cv, 6, 60, false);
  PaintReeds(cv, 560, 612, false);
  PaintReeds(cv, 18, 84, true);
  // Trees and the bush come last so that they cover any tufts and flowers scattered where they
  // stand.
  PaintTree(cv, 58, 168, 10);
  PaintTree(cv, 262, 150, 6);
  PaintBush(cv, 50, 352);
  return img;
}

}  // namespace picgen
