// Wolf, goat and cabbage for the river-crossing variant with cargo.
#include <string>
#include <vector>

#include "pictures.h"

namespace picgen {
namespace {

// Whitens everything outside [x0, x1) x [y0, y1) so a figure keeps to its agreed frame.
void KeepInside(Image& img, int x0, int y0, int x1, int y1) {
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (x < x0 || x >= x1 || y < y0 || y >= y1)
        img.Set(x, y, kWhite);
    }
  }
}

}  // namespace

Image Wolf() {
  Image img(81, 79);
  Canvas cv(img);
  const Rgb fur = Hex(0x5C626B), back = Hex(0x464B53), light = Hex(0x9EA5AD);
  const Rgb ink = Hex(0x1A1C20);
  // Bushy tail lying on the ground behind.
  const std::vector<Pt> tail = {P(55, 70), P(63, 74.5), P(71, 75), P(76.5, 72), P(80, 67.5)};
  cv.Draw(cv.Stroke(tail, U(4.6), U(3)), fur, ink);
  cv.Fill(cv.Stroke({P(71, 75), P(76.5, 72), P(79, 68.5)}, U(1.6), U(1.2)) -
              cv.Stroke(tail, U(4.6), U(3)).Border(),
          light);
  cv.Fill(cv.Stroke({P(58, 70.5), P(66, 73)}, U(0.5), U(0.5)), back);
  // Far front leg.
  cv.Draw(cv.Capsule(P(28.5, 56), P(28.5, 75), U(3)), back, ink);
  cv.Draw(cv.Ellipse(P(26, 76.6), U(4.6), U(2.3)), back, ink);
  // Body from the nape over the back and rump down to the ground.
  const Mask body = cv.Polygon(Path(P(26, 34))
                                   .C(P(38, 37), P(50, 45), P(58, 55))
                                   .C(P(65, 62), P(64, 73), P(56, 77.5))
                                   .L(P(22, 77.5))
                                   .L(P(19, 62))
                                   .C(P(14, 54), P(14, 44), P(20, 38))
                                   .pts());
  cv.Draw(body, fur, ink);
  cv.Fill(
      (body & cv.Stroke({P(27, 33), P(40, 39), P(52, 48), P(59, 56), P(62, 63)}, U(4), U(2.5))) -
          body.Border(),
      back);
  // Haunch: its front edge is drawn as a curve across the body.
  const Mask haunch = cv.Ellipse(P(50, 65.5), U(12.5), U(11.5), 15) - cv.Rect(P(0, 77), P(81, 79));
  cv.Fill(haunch - body.Border(), fur);
  cv.Fill(haunch.Border() & (cv.Rect(P(36, 53), P(50, 67)) | (cv.All() - body)), ink);
  cv.Fill(cv.Stroke({P(47, 56.5), P(55, 57), P(60, 61)}, U(0.5), U(0.5)) & haunch, back);
  // Hind paw.
  cv.Draw(cv.Ellipse(P(40, 76.5), U(7.5), U(2.5)), fur, ink);
  cv.Fill(cv.Stroke({P(36, 77.5), P(37, 76)}, U(0.4), U(0.4)), ink);
  // Near front leg.
  cv.Draw(cv.Capsule(P(20.5, 55), P(20.5, 75), U(3.3)), fur, ink);
  cv.Draw(cv.Ellipse(P(18.5, 76.6), U(4.8), U(2.3)), fur, ink);
  cv.Fill(cv.Stroke({P(15.5, 77.5), P(16, 76)}, U(0.4), U(0.4)) |
              cv.Stroke({P(18.5, 77.5), P(19, 76)}, U(0.4), U(0.4)),
          ink);
  // Pale ruff on the chest.
  const Mask ruff = cv.Polygon({P(16, 43), P(23, 45), P(25, 52), P(23.5, 56), P(24, 60),
                                P(21, 58.5), P(18.5, 61), P(17.5, 56.5), P(15, 54), P(15.5, 49)});
  cv.Draw(ruff & body, light, Scale(light, 70));
  // Ears: the far one darker, both with a pale inside.
  cv.Draw(cv.Polygon({P(23, 34), P(28, 23), P(31.5, 37)}), back, ink);
  const Mask ear = cv.Polygon({P(15, 33.5), P(19.5, 23), P(24, 33)});
  cv.Draw(ear, fur, ink);
  cv.Fill(cv.Polygon({P(17.5, 32), P(19.7, 26.5), P(22, 32)}), Hex(0x8E807E));
  // Head with a long muzzle pointing left and a ruff of fur at the cheek.
  const Mask cheek = cv.Polygon({P(18, 40), P(27, 40), P(29.5, 44), P(27, 45), P(28, 48),
                                 P(24.5, 47.5), P(23.5, 50.5), P(21, 48), P(18, 49.5)});
  cv.Fill(cheek, light);
  const Mask skull = cv.Ellipse(P(20.5, 38), U(9), U(7));
  const Mask snout = cv.Polygon({P(15, 32.5), P(8, 36), P(3, 37.5), P(0.5, 39.5), P(0.5, 41.5),
                                 P(3, 43.5), P(9, 45), P(16, 46)});
  cv.Draw(skull | snout, fur, ink);
  const Mask head = skull | snout;
  const Mask jaw = cv.Polygon(
      {P(2, 42.5), P(12, 42.8), P(22, 41), P(27, 43), P(23, 46), P(17, 46.5), P(9, 45.2)});
  cv.Fill((jaw & head) - head.Border(), light);
  cv.Fill(cv.Stroke({P(3, 42.4), P(11, 42.8)}, U(0.5), U(0.5)), ink);   // mouth
  cv.Draw(cv.Ellipse(P(2.2, 39.5), U(2), U(1.7)), Hex(0x1A1A1E), ink);  // nose
  cv.Fill(cv.Rect(P(1.5, 38.5), P(2.5, 39.5)), Hex(0x5A5A64));
  cv.Fill((cv.Stroke({P(16, 34), P(8, 37.2)}, U(0.5), U(0.5)) & snout), back);  // muzzle ridge
  cv.Fill(cv.Stroke({P(13.5, 34.2), P(18.5, 33.6)}, U(0.5), U(0.5)), ink);      // brow
  cv.DrawThin(cv.Ellipse(P(16, 36), U(1.6), U(0.9), -15), Hex(0xE8BE3A), ink);  // eye
  cv.Fill(cv.Rect(P(15.5, 35.5), P(16.5, 36.5)), Hex(0x141414));
  KeepInside(img, 1, 24, 80, 79);
  FinishFigure(img, ink);
  return img;
}

namespace {

// Draws the goat into its 81 x 79 frame; its ink is the colour it is to be outlined with.
Rgb DrawGoat(Canvas& cv) {
  const Rgb coat = Hex(0xCDCDC8), shade = Hex(0xA8A8A2), light = Hex(0xE6E4DD);
  const Rgb ink = Hex(0x3A3A3C), hoof = Hex(0x4A3F36);
  const Rgb horn = Hex(0xB8A078), horn_dark = Hex(0x8A7452);
  // Short tail flicked up.
  cv.Draw(cv.Stroke({P(12, 31), P(6, 25), P(1.5, 21)}, U(2.8), U(1.6)), coat, ink);
  // Far legs, in shadow.
  auto leg = [&](Pt top, Pt bottom, int r, Rgb c) {
    cv.Draw(cv.Capsule(top, bottom, r), c, ink);
    cv.Draw(cv.Rect({bottom.X - r - U(0.5), bottom.Y - U(1)}, {bottom.X + r + U(0.5), U(79)}), hoof,
            Hex(0x221C16));
  };
  leg(P(23, 50), P(22.5, 74), U(2.3), shade);
  leg(P(54, 50), P(53, 74), U(2.3), shade);
  // Far horn behind the head.
  const std::vector<Pt> far_horn = {P(67.5, 11), P(67, 5), P(63.5, 1.5), P(58.5, 1)};
  cv.Draw(cv.Stroke(far_horn, U(2.3), U(0.9)), horn_dark, Hex(0x4A3A26));
  // Neck, then the body over its base.
  cv.Draw(cv.Polygon({P(50, 28), P(59, 11), P(68, 13), P(65, 34), P(57, 40)}), coat, ink);
  const Mask body = cv.Polygon(Path(P(12, 29))
                                   .C(P(22, 25), P(44, 26.5), P(56, 25.5))
                                   .C(P(64, 28), P(65, 46), P(60, 52))
                                   .C(P(46, 56.5), P(26, 57), P(15, 53))
                                   .C(P(8.5, 49), P(7.5, 35), P(12, 29))
                                   .pts());
  cv.Draw(body, coat, ink);
  cv.Fill((body & cv.Ellipse(P(36, 57), U(26), U(7))) - body.Border(), shade);
  cv.Fill((body & cv.Ellipse(P(34, 29), U(18), U(2.5))) - body.Border(), light);
  // Near legs: hind leg with a bent hock, straight foreleg.
  cv.Draw(cv.Ellipse(P(15.5, 49), U(6.5), U(12), -8) - cv.Rect(P(0, 0), P(81, 36)), coat, ink);
  leg(P(16.5, 60), P(16.5, 74), U(2.4), coat);
  leg(P(59, 48), P(60, 74), U(2.5), coat);
  // Head.
  const Mask head = cv.Polygon(Path(P(61, 9.5))
                                   .C(P(65, 7.5), P(69, 8), P(71, 10.5))
                                   .L(P(78.5, 20))
                                   .C(P(81.8, 22.5), P(81.8, 27), P(78, 29))
                                   .L(P(71, 29.5))
                                   .C(P(67, 27), P(63, 22), P(61, 16))
                                   .L(P(61, 9.5))
                                   .pts());
  cv.Draw(head, coat, ink);
  cv.Fill((head & cv.Ellipse(P(78, 26.5), U(3.5), U(3))) - head.Border(), Hex(0xBEB2AE));
  cv.Fill(cv.Rect(P(78, 23.5), P(79, 25)), Hex(0x3A3030));                        // nostril
  cv.Fill(cv.Stroke({P(75, 28.4), P(78.5, 28)}, U(0.4), U(0.4)), Hex(0x5A4A48));  // mouth
  // Beard under the chin.
  cv.Draw(cv.Polygon({P(70.5, 28.5), P(76, 29), P(73, 39), P(71.5, 37), P(70, 33)}), light, ink);
  cv.Fill(cv.Stroke({P(72.5, 31), P(72.8, 36)}, U(0.4), U(0.4)), shade);
  // Ear pointing back.
  const Mask ear = cv.Ellipse(P(59, 15.5), U(5.5), U(2), 18);
  cv.Draw(ear, coat, ink);
  cv.Fill((ear & cv.Ellipse(P(58.5, 15.8), U(3.5), U(0.8), 18)), Hex(0xC8A8A4));
  // Eye with the goat's horizontal pupil.
  cv.Draw(cv.Ellipse(P(69.5, 15), U(2.2), U(1.8)), Hex(0xD9A33A), ink);
  cv.Fill(cv.Rect(P(68.5, 14.5), P(71, 15.5)), Hex(0x141414));
  // Near horn sweeping back over the neck, with ridges.
  const std::vector<Pt> near_horn = {P(64, 10.5), P(63, 4), P(58, 0.5), P(52, 2.5)};
  const Mask nh = cv.Stroke(near_horn, U(2.6), U(1));
  cv.Draw(nh, horn, Hex(0x4A3A26));
  for (int i = 0; i < 3; ++i) {
    const Pt c = Bezier(near_horn[0], near_horn[1], near_horn[2], near_horn[3], 6)[1 + i];
    cv.Fill((nh - nh.Border()) & cv.Rect({c.X - U(0.5), c.Y - U(3)}, {c.X + U(0.5), c.Y + U(3)}),
            horn_dark);
  }
  return ink;
}

// At 16 pixels the goat's legs and horns are thinner than a pixel, so that icon is drawn pixel
// by pixel.
const std::vector<std::string> kSmallIconGoat = {
    ".........HHh....",  //
    "........H..hh...",  //
    "............hk..",  //
    "...........kcck.",  //
    "..........kcncck",  //
    "..........kpccck",  //
    ".kk......kcccccn",  //
    "kck.....kcckkkk.",  //
    ".kkkkkkkkccklk..",  //
    ".klllllllccklk..",  //
    ".kccccccccck.k..",  //
    ".ksscccccssk....",  //
    "..kckkkkkkck....",  //
    "..kck....kck....",  //
    "..kck....kck....",  //
    "..kfk....kfk....",  //
};

const std::vector<std::pair<char, Rgb>> kSmallIconColours = {
    {'k', Hex(0x3A3A3C)}, {'c', Hex(0xCDCDC8)}, {'s', Hex(0xA8A8A2)},
    {'l', Hex(0xE6E4DD)}, {'h', Hex(0xB8A078)}, {'H', Hex(0x8A7452)},
    {'f', Hex(0x4A3F36)}, {'p', Hex(0xC8A8A4)}, {'n', Hex(0x141414)},
};

}  // namespace

Image Goat() {
  Image img(81, 79);
  Canvas cv(img);
  FinishFigure(img, DrawGoat(cv));
  return img;
}

Image GoatIcon(int size) {
  Image img(size, size);
  if (size == 16) {
    DrawChars(img, 0, 0, kSmallIconGoat, kSmallIconColours);
    return img;
  }
  Canvas cv(img);
  // The goat's frame scaled to the icon's width and centred in its height.
  cv.SetTransform({0, size * (81 - 79) * kUnit / 81 / 2}, size, 81);
  const int line = IconLineWidth(size);
  cv.SetLineWidth(line);
  FinishFigure(img, DrawGoat(cv), line);
  return img;
}

Image Cabbage() {
  Image img(81, 79);
  Canvas cv(img);
  const Rgb outer = Hex(0x3C7F3A), mid = Hex(0x86C45C), inner = Hex(0xBCE08C);
  const Rgb vein = Hex(0xE0F3BE), ink = Hex(0x1E4A16);
  // Loose outer leaves.
  Mask back = cv.Ellipse(P(40.5, 66.2), U(14.5), U(13.2));
  back |= cv.Ellipse(P(30, 72), U(5), U(6.5), 40) | cv.Ellipse(P(51, 72), U(5), U(6.5), -40);
  cv.Draw(back, outer, ink);
  cv.Fill(cv.Stroke({P(29, 68), P(33, 76)}, U(0.4), U(0.4)) |
              cv.Stroke({P(52, 68), P(48, 76)}, U(0.4), U(0.4)),
          mid);
  // The tight heart, lit from the upper left.
  const Mask heart = cv.Circle(P(40.5, 64), U(10));
  cv.Draw(heart, inner, ink);
  cv.Fill((heart & cv.Circle(P(44, 67), U(8))) - heart.Border() - cv.Circle(P(39, 62), U(7.5)),
          Hex(0xA3D077));
  cv.Fill(cv.Stroke({P(34, 60), P(38, 56.5), P(43, 56.2)}, U(0.4), U(0.4)), vein);
  cv.Fill(cv.Stroke({P(36.5, 63), P(40.5, 59.5), P(46.5, 60)}, U(0.4), U(0.4)), Hex(0x8DC462));
  cv.Fill(cv.Stroke({P(43, 64), P(47, 62.5)}, U(0.4), U(0.4)), Hex(0x8DC462));
  // Leaves wrapping the lower half, each with veins.
  const Mask left = cv.Ellipse(P(32.5, 70), U(6.5), U(8.5), -30);
  cv.Draw(left, mid, ink);
  cv.Fill(cv.Stroke({P(37, 77), P(32.5, 70), P(29, 64)}, U(0.5), U(0.3)) |
              cv.Stroke({P(32.5, 70), P(28, 69)}, U(0.3), U(0.3)),
          vein);
  const Mask right = cv.Ellipse(P(48.5, 70), U(6.5), U(8.5), 30);
  cv.Draw(right, mid, ink);
  cv.Fill(cv.Stroke({P(44, 77), P(48.5, 70), P(52, 64)}, U(0.5), U(0.3)) |
              cv.Stroke({P(48.5, 70), P(53, 69)}, U(0.3), U(0.3)),
          vein);
  const Mask front = cv.Ellipse(P(40.5, 74.5), U(7.5), U(4.6));
  cv.Draw(front, Hex(0x78B850), ink);
  cv.Fill(cv.Stroke({P(40.5, 78), P(40.5, 71)}, U(0.5), U(0.3)) |
              cv.Stroke({P(40.5, 75), P(36.5, 72.5)}, U(0.3), U(0.3)) |
              cv.Stroke({P(40.5, 75), P(44.5, 72.5)}, U(0.3), U(0.3)),
          vein);
  KeepInside(img, 26, 53, 55, 79);
  FinishFigure(img, ink);
  return img;
}

}  // namespace picgen
