// Restart button, undo arrow and mooring anchor.
#include <string>
#include <vector>

#include "pictures.h"

namespace picgen {
namespace {

// Three small pictures are built here as pixel masks: simple shapes are joined with |=, outlined
// and filled in one Draw, then shaded with further fills cut from the same mask. The restart
// button also gets lettering from character grids, painted straight onto the image. The wood
// colours below are shared by all three pictures, and each picture ends with FinishFigure before
// it is returned.
constexpr Rgb kWood = Hex(0x8A5A2E), kWoodLight = Hex(0xB47C44), kWoodDark = Hex(0x5E3A1A);
constexpr Rgb kWoodInk = Hex(0x2A1808);

// Bold letters of the button's caption, '#' marks a lit pixel.
const std::vector<std::string> kGlyphZ = {
    "#########", "#########", "......###", ".....###.", "....###..", "....##...",
    "...###...", "..###....", ".###.....", "###......", "#########", "#########",
};
const std::vector<std::string> kGlyphN = {
    "##.###.", "#######", "###.###", "##...##", "##...##",
    "##...##", "##...##", "##...##", "##...##",
};
const std::vector<std::string> kGlyphO = {
    ".#####.", "#######", "##...##", "##...##", "##...##",
    "##...##", "##...##", "#######", ".#####.",
};
const std::vector<std::string> kGlyphV = {
    "##...##", "##...##", "##...##", "##...##", ".##.##.",
    ".##.##.", ".#####.", "..###..", "...#...",
};
const std::vector<std::string> kGlyphU = {
    "##...##", "##...##", "##...##", "##...##", "##...##",
    "##...##", "##..###", "#######", ".###.##",
};

}  // namespace

Image RestartButton() {
  Image img(66, 33);
  Canvas cv(img);
  const Mask button = cv.RoundRect(P(0, 0), P(66, 33), U(7));
  cv.Draw(button, kWood, kWoodInk);
  const Mask inner = button - button.Border();
  // Bevel: lit top-left edge, dark bottom-right edge.
  cv.Fill(inner - inner.Shifted(0, 2), kWoodLight);
  // The four bevel fills meet at the corners, so the side strips leave out part of what the first
  // two painted: the left strip skips the dark bottom strip and the right strip skips the lit top
  // one. The bottom-left corner thus stays dark and the top-right stays light.
  cv.Fill(inner - inner.Shifted(0, -2), kWoodDark);
  cv.Fill((inner - inner.Shifted(2, 0)) - (inner - inner.Shifted(0, -2)), kWoodLight);
  cv.Fill((inner - inner.Shifted(-2, 0)) - (inner - inner.Shifted(0, 2)), kWoodDark);
  // Faint wood grain.
  for (int y : {U(9), U(16), U(24)}) {
    cv.Fill((inner - inner.Border().Grown().Grown()) & cv.Rect({U(4), y}, {U(62), y + U(1)}),
            Hex(0x7E5128));
  }
  // Caption "Znovu": glyphs sit on a common baseline with a dark drop shadow.
  const std::vector<const std::vector<std::string>*> word = {&kGlyphZ, &kGlyphN, &kGlyphO, &kGlyphV,
                                                             &kGlyphU};
  // Each glyph adds its own width and a gap of 2, so starting at -2 cancels the gap after the last
  // one: 9 + 4 * 7 + 5 * 2 - 2 = 45, and the word starts at (66 - 45) / 2 = 10.
  int width = -2;
  for (const auto* g : word)
    width += static_cast<int>((*g)[0].size()) + 2;
  const int baseline = 22;
  // The shadow pass must come first, because the shadow is the same glyph one pixel right and down
  // and would otherwise darken the yellow face.
  for (int pass = 0; pass < 2; ++pass) {
    int x = (66 - width) / 2;
    for (const auto* g : word) {
      // Glyphs differ in height: the 12-row Z starts at row 10 and the 9-row letters at row 13, so
      // all of them end on row 21.
      const int top = baseline - static_cast<int>(g->size());
      const Rgb colour = pass == 0 ? Hex(0x2E1A08) : Hex(0xFFD43A);
      DrawChars(img, x + (pass == 0 ? 1 : 0), top + (pass == 0 ? 1 : 0), *g, {{'#', colour}});
      x += static_cast<int>((*g)[0].size()) + 2;
    }
  }
  FinishFigure(img, kWoodInk);
  return img;
}

Image UndoArrow() {
  Image img(40, 36);
  Canvas cv(img);
  const Pt c = P(22.5, 20.5);
  const int r0 = U(7.5), r1 = U(14.5);
  const int end_deg = 90, start_deg = -75;
  Mask arrow = cv.Ring(c, r0, r1, start_deg, end_deg);
  // Round the tail end.
  const int rm = (r0 + r1) / 2;
  // Cos14 and Sin14 are scaled by 16384, which the division removes, and the sine is subtracted
  // because y grows downward. At -75 degrees the cap lands below and slightly right of the centre,
  // in the middle of the band.
  arrow |= cv.Circle({c.X + rm * Cos14(start_deg) / 16384, c.Y - rm * Sin14(start_deg) / 16384},
                     (r1 - r0) / 2);
  // Arrow head at the top, pointing left.
  const Pt base_in = {c.X, c.Y - (r0 - U(5))}, base_out = {c.X, c.Y - (r1 + U(5))};
  const Pt tip = {c.X - U(13), c.Y - rm};
  // The head's back edge runs one pixel past the ring's end at 90 degrees, so the two shapes
  // overlap and join without a seam.
  arrow |= cv.Polygon({base_out, tip, base_in, {c.X + U(1), base_in.Y}, {c.X + U(1), base_out.Y}});
  cv.Draw(arrow, kWood, kWoodInk);
  const Mask inside = arrow - arrow.Border();
  cv.Fill(inside & cv.Ring(c, r1 - U(3), r1 - U(1), start_deg + 5, end_deg), kWoodLight);
  cv.Fill(inside & cv.Ring(c, r0 + U(0.5), r0 + U(2), start_deg, end_deg), kWoodDark);
  FinishFigure(img, kWoodInk);
  return img;
}

Image Anchor() {
  Image img(50, 40);
  Canvas cv(img);
  // The parts overlap and are joined before the single Draw, so the ink follows the outer
  // silhouette and no lines appear where they meet. The arc from 198 to 342 degrees is the lower
  // part of its circle.
  Mask anchor = cv.Ring(P(25, 5), U(2), U(4.6), 0, 360);
  anchor |= cv.Rect(P(22.5, 8.5), P(27.5, 35));
  anchor |= cv.RoundRect(P(12, 9.5), P(38, 13), U(1.5));
  anchor |= cv.Circle(P(12.5, 11.2), U(2.3)) | cv.Circle(P(37.5, 11.2), U(2.3));
  anchor |= cv.Ring(P(25, 18.5), U(14), U(18.6), 198, 342);
  anchor |= cv.Polygon({P(4.5, 15.5), P(2.5, 28), P(14.5, 25.5)});
  anchor |= cv.Polygon({P(45.5, 15.5), P(47.5, 28), P(35.5, 25.5)});
  anchor |= cv.Polygon({P(21, 34), P(25, 39.5), P(29, 34)});
  cv.Draw(anchor, kWood, kWoodInk);
  // The radius is slightly larger than the ring's inner radius of 2, so no gap is left; an
  // unpainted eye would be enclosed white, which CheckSurround rejects.
  cv.Fill(cv.Circle(P(25, 5), U(2.2)), kWoodDark);  // the ring's eye stays opaque
  const Mask inside = anchor - anchor.Border();
  cv.Fill(inside & cv.Rect(P(23.5, 9), P(25, 34)), kWoodLight);
  cv.Fill(inside & cv.Ring(P(25, 18.5), U(17), U(18), 200, 340), kWoodDark);
  cv.Fill(inside & cv.Rect(P(13, 10.2), P(37, 11.2)), kWoodLight);
  FinishFigure(img, kWoodInk);
  return img;
}

}  // namespace picgen
