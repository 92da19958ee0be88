// The boat, the two kinds of passengers, the program icon and the small crew cards.
#include <string>
#include <vector>

#include "pictures.h"

namespace picgen {
namespace {

// Figures are painted back to front on a Canvas with fixed pixel coordinates, so the order of the
// calls decides what hides what. The cannibal's torso, arms and head are separate steps, which
// lets the full figure and the scaled icons share them. The tiny card figures and the 16-pixel
// icon come from character grids paired with colour tables instead. The functions at the end
// create an image of the right size, run the painting steps and, for the canvas-drawn figures,
// close with FinishFigure.
constexpr Rgb kInk = Hex(0x141012);

// --- Missionary -------------------------------------------------------------------------------

constexpr Rgb kRobe = Hex(0x2A2A33), kRobeLight = Hex(0x41414E), kRobeInk = Hex(0x0C0C10);
constexpr Rgb kFairSkin = Hex(0xF1C6A0), kFairSkinShade = Hex(0xD9A47E);
constexpr Rgb kOffWhite = Hex(0xF2EEE4);

// Later parts cover the joins of earlier ones: the robe hides the tops of the shoes, the hands lie
// over the book, the face covers the upper edge of the collar, and the hat goes on last. Moving a
// step changes what shows, even with the same coordinates.
void DrawMissionary(Canvas& cv) {
  // Long robe, widening toward the hem.
  const Mask robe = cv.Polygon(Path(P(19.5, 29))
                                   .C(P(24, 29), P(29, 29.5), P(31, 34))
                                   .L(P(36.5, 72))
                                   .C(P(30, 74), P(9, 74), P(2.5, 72))
                                   .L(P(8, 34))
                                   .C(P(10, 29.5), P(15, 29), P(19.5, 29))
                                   .pts());
  // Shoes peeking out below the hem.
  cv.Draw(cv.Ellipse(P(13.5, 74), U(4.5), U(2.2)), Hex(0x1B1B20), kRobeInk);
  cv.Draw(cv.Ellipse(P(25.5, 74), U(4.5), U(2.2)), Hex(0x1B1B20), kRobeInk);
  // The hem reaches about y = 73.5 at its middle while the shoes go down to about 76, so only
  // their toes remain visible once the robe is painted.
  cv.Draw(robe, kRobe, kRobeInk);
  // Folds of the cloth.
  cv.Fill(robe & cv.Stroke({P(12, 52), P(9, 71)}, U(0.5), U(0.7)), kRobeLight);
  cv.Fill(robe & cv.Stroke({P(27.5, 52), P(30, 71)}, U(0.5), U(0.7)), kRobeLight);
  cv.Fill(robe & cv.Stroke({P(19.8, 54), P(19.8, 72)}, U(0.5), U(0.6)), kRobeLight);
  cv.Fill(robe & cv.Stroke({P(6, 40), P(4.5, 70)}, U(0.5), U(0.5)), kRobeLight);
  // Cord belt with a hanging end.
  cv.Fill(robe & cv.Rect(P(0, 49), P(39, 50.6)), Hex(0xC9A468));
  cv.Draw(cv.Stroke({P(24, 50), P(25, 56), P(24.5, 61)}, U(0.9), U(0.9)), Hex(0xC9A468),
          Hex(0x7A5C30));
  cv.Fill(cv.Ellipse(P(24.5, 62), U(1.5), U(1.5)), Hex(0xB08850));
  // Wide sleeves coming forward to hold the book.
  cv.Draw(cv.Polygon({P(8, 32), P(13.5, 31.5), P(18, 44), P(16.5, 48.5), P(10, 48.5), P(7, 36)}),
          kRobe, kRobeInk);
  cv.Draw(cv.Polygon({P(31, 32), P(25.5, 31.5), P(21, 44), P(22.5, 48.5), P(29, 48.5), P(32, 36)}),
          kRobe, kRobeInk);
  cv.Fill(cv.Stroke({P(11, 36), P(12.5, 46)}, U(0.5), U(0.5)), kRobeLight);
  // Book.
  const Mask book = cv.Rect(P(13, 35.5), P(26, 47.5));
  cv.Draw(book, Hex(0x7C4A22), Hex(0x2E1A0C));
  cv.Fill(cv.Rect(P(24, 36.5), P(25, 46.5)), Hex(0xE9D9B2));  // page edges
  cv.Fill(cv.Rect(P(14, 36.5), P(15, 46.5)), Hex(0x5C3418));  // spine shadow
  cv.Fill(cv.Rect(P(18.5, 38), P(20.5, 45)), Hex(0xE4B948));  // cross
  cv.Fill(cv.Rect(P(16.5, 39.5), P(22.5, 41.5)), Hex(0xE4B948));
  // Hands holding it.
  cv.Draw(cv.Ellipse(P(14, 45.5), U(2.6), U(2.3)), kFairSkin, Hex(0x8A5A3C));
  cv.Draw(cv.Ellipse(P(25, 45.5), U(2.6), U(2.3)), kFairSkin, Hex(0x8A5A3C));
  // White collar.
  cv.Draw(cv.Ellipse(P(19.5, 30.5), U(5), U(2.2)), kOffWhite, Hex(0x6A6A70));
  // Head.
  const Mask face = cv.Ellipse(P(19.5, 22), U(7), U(7.8));
  // The face, drawn next, spans x 12.5 to 26.5 and hides the inner part of both ellipses. Only
  // slivers of hair outside it remain.
  cv.Draw(cv.Ellipse(P(13, 20.5), U(2.2), U(3.5)) | cv.Ellipse(P(26, 20.5), U(2.2), U(3.5)),
          Hex(0x8A7A68), Hex(0x3A2E24));  // greying hair at the sides
  cv.Draw(face, kFairSkin, Hex(0x8A5A3C));
  // Taking the border away keeps the face's ink outline whole. Much of this band is later covered
  // by the brim, which leaves a thin shadow below it.
  cv.Fill((face - face.Border()) & cv.Rect(P(12, 16), P(27, 18.5)), kFairSkinShade);
  cv.Fill(cv.Rect(P(15.5, 21), P(17, 23)), Hex(0x2A1C14));  // eyes
  cv.Fill(cv.Rect(P(22, 21), P(23.5, 23)), Hex(0x2A1C14));
  cv.Fill(cv.Rect(P(19, 23.5), P(20, 25)), kFairSkinShade);   // nose
  cv.Fill(cv.Rect(P(17, 26.5), P(22, 27.5)), Hex(0x9A4A3A));  // smile
  cv.Fill(cv.Rect(P(16, 25.5), P(17, 26.5)), Hex(0x9A4A3A));
  cv.Fill(cv.Rect(P(22, 25.5), P(23, 26.5)), Hex(0x9A4A3A));
  // Wide-brimmed hat.
  const Rgb hat = Hex(0x22222A), hat_light = Hex(0x3C3C48);
  const Mask crown = cv.RoundRect(P(11.5, 1), P(27.5, 15), U(4));
  cv.Draw(crown, hat, kRobeInk);
  cv.Fill(crown & cv.Rect(P(13.5, 3), P(15, 11)), hat_light);
  cv.Fill(crown & cv.Rect(P(12.5, 10), P(26.5, 12.2)), Hex(0x4B3A5A));  // band
  // The brim is painted over the bottom of the crown and band, hiding the crown's lower outline.
  // The highlight that follows leaves out the crown's area, so it shows only at the sides.
  const Mask brim = cv.Ellipse(P(19.5, 14.5), U(16.5), U(3.6));
  cv.Draw(brim, hat, kRobeInk);
  cv.Fill(brim & (cv.Ellipse(P(19.5, 13.3), U(14), U(1.6)) - crown), hat_light);
}

// --- Cannibal ---------------------------------------------------------------------------------

constexpr Rgb kSkin = Hex(0x8E5731), kSkinShade = Hex(0x6E4023), kSkinLight = Hex(0xA86C40);
constexpr Rgb kSkinInk = Hex(0x2A160A);
constexpr Rgb kHair = Hex(0x241812), kBone = Hex(0xEFE8D4), kBoneInk = Hex(0x4A3A2A);
constexpr Rgb kRed = Hex(0xD6302C), kRedInk = Hex(0x6A1010);
constexpr Rgb kSkirt = Hex(0x4F9E2E), kSkirtDark = Hex(0x33721E), kSkirtLight = Hex(0x82C450);

// Draws a bone from a to b, with r setting its thickness. The two points must differ, since their
// distance is used as a divisor.
void DrawBone(Canvas& cv, Pt a, Pt b, int r) {
  const int dx = b.X - a.X, dy = b.Y - a.Y;
  // Two knobs at each end, set perpendicular to the shaft.
  const int64_t len = ISqrt(int64_t{dx} * dx + int64_t{dy} * dy);
  // Turning (dx, dy) by a right angle and scaling it to length r gives the offset of the knobs.
  // For the bone in the hair, dx = 23, dy = -3 and r = 1.6 pixels, so the offset is about (0.2,
  // 1.6): nearly vertical, as the shaft is nearly level.
  const int px = static_cast<int>(-dy * r / len), py = static_cast<int>(dx * r / len);
  Mask m = cv.Capsule(a, b, r * 2 / 3);
  const int k = r * 4 / 5;
  m |= cv.Circle({a.X + px, a.Y + py}, k) | cv.Circle({a.X - px, a.Y - py}, k);
  m |= cv.Circle({b.X + px, b.Y + py}, k) | cv.Circle({b.X - px, b.Y - py}, k);
  cv.DrawThin(m, kBone, kBoneInk);
}

// The features are mirrored about x = 15, so a change on one side needs its counterpart at 30 - x.
// The bone goes over the hair but before the face, and the ears go before the face so that it
// covers their inner halves.
void DrawCannibalHead(Canvas& cv) {
  // Bushy hair with a bone stuck through it.
  Mask hair = cv.Circle(P(15, 10), U(8)) | cv.Circle(P(9, 8), U(5)) | cv.Circle(P(21, 8), U(5)) |
              cv.Circle(P(15, 4.5), U(5)) | cv.Circle(P(10.5, 4), U(3.5)) |
              cv.Circle(P(19.5, 4), U(3.5));
  cv.Draw(hair, kHair, Hex(0x0E0806));
  cv.Fill(hair & cv.Circle(P(12, 4), U(1.3)), Hex(0x44342A));
  cv.Fill(hair & cv.Circle(P(18, 3), U(1.1)), Hex(0x44342A));
  DrawBone(cv, P(3.5, 7), P(26.5, 4), U(1.6));
  // Ears and face.
  cv.Draw(cv.Ellipse(P(8.7, 16), U(1.8), U(2.3)), kSkin, kSkinInk);
  cv.Draw(cv.Ellipse(P(21.3, 16), U(1.8), U(2.3)), kSkin, kSkinInk);
  const Mask face = cv.Ellipse(P(15, 16), U(6.2), U(6.8));
  cv.Draw(face, kSkin, kSkinInk);
  // The face's border is not taken out here, so the fringe also covers the ink at the top of the
  // forehead and the face merges into the hair.
  cv.Fill(face & cv.Rect(P(8, 9), P(22, 11)), kHair);     // fringe
  cv.Fill(cv.Rect(P(11, 12), P(14, 13)), Hex(0x1E120C));  // brows
  cv.Fill(cv.Rect(P(16, 12), P(19, 13)), Hex(0x1E120C));
  cv.Fill(cv.Rect(P(11, 13.5), P(14, 15.5)), kOffWhite);  // eyes
  cv.Fill(cv.Rect(P(16, 13.5), P(19, 15.5)), kOffWhite);
  // Each pupil is half a pixel from the inner edge of its eye, so both look slightly toward the
  // nose.
  cv.Fill(cv.Rect(P(12.5, 13.5), P(13.5, 15.5)), Hex(0x1E120C));
  cv.Fill(cv.Rect(P(16.5, 13.5), P(17.5, 15.5)), Hex(0x1E120C));
  cv.Fill(cv.Rect(P(13.5, 17), P(16.5, 18.2)), kSkinShade);                // broad nose
  cv.Draw(cv.Rect(P(11.5, 19), P(18.5, 21.5)), kOffWhite, Hex(0x5A1E14));  // grin with teeth
  cv.Fill(cv.Rect(P(14.5, 19.5), P(15.5, 21)), Hex(0xC9C0AE));
}

// The neck comes first because the torso covers its lower end, and the face, painted later, covers
// its top.
void DrawCannibalTorso(Canvas& cv) {
  const Mask neck = cv.Rect(P(12, 21), P(18, 27));
  cv.Draw(neck, kSkinShade, kSkinInk);
  const Mask torso = cv.Polygon(Path(P(15, 25))
                                    .C(P(20, 25), P(25, 25), P(26.5, 28.5))
                                    .L(P(22.5, 46))
                                    .L(P(7.5, 46))
                                    .L(P(3.5, 28.5))
                                    .C(P(5, 25), P(10, 25), P(15, 25))
                                    .pts());
  cv.Draw(torso, kSkin, kSkinInk);
  cv.Fill(torso & cv.Rect(P(9, 42), P(21, 45)), kSkinShade);  // belly shadow
  // Necklace of red beads with a tooth.
  const std::vector<Pt> beads = Bezier(P(9, 26.5), P(11, 31.5), P(19, 31.5), P(21, 26.5), 6);
  for (Pt b : beads)
    cv.Draw(cv.Circle(b, U(1.4)), kRed, kRedInk);
  cv.Draw(cv.Polygon({P(13.5, 30.5), P(16.5, 30.5), P(15, 35)}), kBone, kBoneInk);
}

// Must run after the torso, which the forearms cross.
void DrawCannibalArms(Canvas& cv) {
  // Upper arms hang at the sides, forearms fold across the chest.
  const Mask left = cv.Capsule(P(5.2, 29), P(4.6, 38.5), U(2.7));
  const Mask right = cv.Capsule(P(24.8, 29), P(25.4, 38.5), U(2.7));
  cv.Draw(left, kSkin, kSkinInk);
  cv.Draw(right, kSkin, kSkinInk);
  // One rectangle cut with both arms gives two bands at the same height that follow the arms'
  // width.
  cv.Draw((left | right) & cv.Rect(P(0, 31), P(30, 33.5)), kRed, kRedInk);  // armbands
  // The forearms start at the elbows, at y = 38.5, and cover the round ends of the upper arms. The
  // second one crosses over the first, and the highlight after them belongs to that upper one.
  cv.Draw(cv.Capsule(P(5, 38.5), P(22, 34.5), U(2.4)), kSkinLight, kSkinInk);
  cv.Draw(cv.Capsule(P(25, 38.5), P(8.5, 34.5), U(2.4)), kSkin, kSkinInk);
  cv.Fill(cv.Capsule(P(22, 38), P(10, 35.2), U(0.5)), kSkinLight);
}

// The legs start at y = 56, above the hem, so the skirt hides their upper ends. The skirt in turn
// covers the bottom of the torso, and the cord hides the seam between them. The head comes last
// because its face overlaps the neck.
void DrawCannibal(Canvas& cv) {
  // Legs and feet.
  cv.Draw(cv.Capsule(P(11.3, 56), P(10.8, 71), U(2.4)), kSkin, kSkinInk);
  cv.Draw(cv.Capsule(P(18.7, 56), P(19.2, 71), U(2.4)), kSkin, kSkinInk);
  cv.Draw(cv.Ellipse(P(9.6, 72.8), U(3.8), U(2)), kSkin, kSkinInk);
  cv.Draw(cv.Ellipse(P(20.4, 72.8), U(3.8), U(2)), kSkin, kSkinInk);
  cv.Fill(cv.Rect(P(9, 67), P(13, 68)) | cv.Rect(P(17, 67), P(21, 68)), kBone);  // anklets
  DrawCannibalTorso(cv);
  // Grass skirt with a ragged hem.
  std::vector<Pt> skirt = {P(7.5, 44), P(22.5, 44)};
  for (int i = 0; i <= 12; ++i) {
    const int x = U(26.5) - i * (U(23) / 12);
    // Even points hang to 59.5 and odd ones stop at 57. With 13 points, both outer corners are
    // even and therefore long: i = 0 is at x = 26.5, i = 1 at about 24.6 and i = 12 at about 3.5.
    skirt.push_back({x, (i % 2) ? U(57) : U(59.5)});
  }
  const Mask sk = cv.Polygon(skirt);
  cv.Draw(sk, kSkirt, Hex(0x1E4A10));
  for (int i = 0; i < 8; ++i) {
    // The blades are 1.9 pixels apart at the top but 3 at the bottom, so they fan out with the
    // skirt: the first runs from x = 8.5 to 4.5, the last from 21.8 to 25.5. Cutting with the
    // skirt trims them at the ragged hem.
    const int top = U(8.5) + i * U(1.9), bottom = U(4.5) + i * U(3);
    cv.Fill(sk & cv.Stroke({{top, U(46)}, {bottom, U(58)}}, U(0.4), U(0.5)),
            (i % 2) ? kSkirtDark : kSkirtLight);
  }
  cv.Draw(cv.Rect(P(7, 43), P(23, 45.5)), Hex(0x7A5230), Hex(0x3A2410));  // waist cord
  DrawCannibalArms(cv);
  DrawCannibalHead(cv);
}

// --- Boat ---------------------------------------------------------------------------------------

void DrawBoat(Canvas& cv) {
  // All three curves share the bow and stern points, so the whole hull and its near side meet
  // exactly at both ends. Keel runs from stern to bow, against the other two, so that it can be
  // appended to either one to close an outline.
  const Pt bow = P(0.5, 17), stern = P(90.5, 15);
  const std::vector<Pt> top = Bezier(bow, P(18, -1), P(72, -2), stern, 24);
  const std::vector<Pt> keel = Bezier(stern, P(76, 47.5), P(16, 48), bow, 24);
  const std::vector<Pt> gunwale = Bezier(bow, P(20, 35), P(70, 35), stern, 24);
  std::vector<Pt> outline = top;
  // The keel's first point is the stern, which already ends the upper curve, so it is skipped to
  // avoid a duplicate.
  outline.insert(outline.end(), keel.begin() + 1, keel.end());
  const Mask hull = cv.Polygon(outline);
  std::vector<Pt> side = gunwale;
  side.insert(side.end(), keel.begin() + 1, keel.end());
  const Mask near_side = cv.Polygon(side);
  // Inside of the boat, inset from the rim.
  std::vector<Pt> inner = Bezier(P(6, 17), P(22, 3.5), P(68, 2.5), P(85, 15.5), 24);
  const std::vector<Pt> inner_low = Bezier(P(85, 15.5), P(68, 30.5), P(22, 31), P(6, 17), 24);
  inner.insert(inner.end(), inner_low.begin() + 1, inner_low.end());
  const Mask inside = cv.Polygon(inner);

  const Rgb red = Hex(0xC8322A), red_dark = Hex(0x8E1C18), red_light = Hex(0xE45A48);
  const Rgb cream = Hex(0xF0E4C4), cream_shade = Hex(0xDCCBA2), plank = Hex(0xC9B384);
  cv.Draw(hull, red, kInk);
  // The near side: highlight under the gunwale, darker toward the keel.
  cv.Fill((near_side & near_side.Shifted(0, -2)) - near_side.Shifted(0, -4), red_light);
  cv.Fill((near_side & cv.Polygon(Bezier(P(8, 30), P(20, 51), P(70, 51), P(84, 28), 16))) -
              near_side.Border(),
          red_dark);
  // The hull's outer edge is already inked, so what this adds is the line of the gunwale. It
  // follows the shading, which could otherwise cover it.
  cv.Fill(near_side.Border() - hull.Border(), kInk);
  // Cream inside: the far wall's inner face is a little darker than the floor.
  cv.Draw(inside, cream, Hex(0x6A2A1E));
  // Subtracting a lower-lying curved shape from a higher one leaves a crescent along the far rim;
  // the border is taken out so that the rim's line survives.
  cv.Fill((inside & cv.Polygon(Bezier(P(4, 19), P(22, 1.5), P(68, 0.5), P(88, 17), 16))) -
              cv.Polygon(Bezier(P(8, 22), P(24, 7), P(66, 6), P(84, 20), 16)) - inside.Border(),
          cream_shade);
  for (int y : {U(15), U(20), U(25)}) {
    cv.Fill((inside - inside.Border()) & cv.Rect({U(0), y}, {U(91), y + U(0.8)}), Hex(0xE2D2AC));
  }
  // Seats at both ends.
  for (int x : {U(16), U(72)}) {
    // The rectangle is as tall as the picture and is cut to the inside, so the ends of each seat
    // follow the curve of the hull.
    const Mask seat = inside & cv.Rect({x, U(0)}, {x + U(6), U(41)});
    cv.Draw(seat, plank, Hex(0x7A5A32));
  }
  // The seats' own outlines run over the rim where they touch it, so the rim is inked again after
  // them.
  cv.Fill(inside.Border(), Hex(0x6A2A1E));
}

// --- Cards --------------------------------------------------------------------------------------

const std::vector<std::string> kTinyMissionary = {
    "..KKK..",  //
    "..KKK..",  //
    "..KGK..",  //
    "KKKKKKK",  //
    ".ksssk.",  //
    ".seses.",  //
    ".sssss.",  //
    "..srs..",  //
    "..ccc..",  //
    ".KKKKK.",  //
    "KKKKKKK",  //
    "KKbbbKK",  //
    "KsbybsK",  //
    "KKbbbKK",  //
    "KKKKKKK",  //
    "KKKKKKK",  //
    "KKKKKKK",  //
    "KKKKKKK",  //
    "KKKGKKK",  //
    "KKKGKKK",  //
    "KKKGKKK",  //
    "KKKGKKK",  //
    "KKKGKKK",  //
    "KKKGKKK",  //
    "KKKGKKK",  //
    "KK.K.KK",  //
};

// This figure has 25 rows and the missionary 26, both 7 columns wide. DrawTiny takes the height
// from the grid, but Card's positions rely on the width of 7.
const std::vector<std::string> kTinyCannibal = {
    "o.....o",  //
    "ooHHHoo",  //
    ".HHHHH.",  //
    ".HHHHH.",  //
    ".bwbwb.",  //
    ".bbbbb.",  //
    ".bwwwb.",  //
    "..bbb..",  //
    "brrrrrb",  //
    "bbbobbb",  //
    "rbbbbbr",  //
    "bBBBBBb",  //
    "bbbbbbb",  //
    ".bbbbb.",  //
    ".ttttt.",  //
    "ggGgGgg",  //
    "gGgGgGg",  //
    "gGgGgGg",  //
    "g.g.g.g",  //
    ".bb.bb.",  //
    ".bb.bb.",  //
    ".bb.bb.",  //
    ".bb.bb.",  //
    ".bb.bb.",  //
    "bbb.bbb",  //
};

// Letters are case-sensitive and have meaning only within their own table: 'b' is the book's brown
// here but skin in the cannibal's table. A new letter in a grid needs an entry in the matching
// table.
const std::vector<std::pair<char, Rgb>> kTinyMissionaryColours = {
    {'K', Hex(0x1E1E24)}, {'G', Hex(0x4A4A56)}, {'k', Hex(0x7A6A5A)},
    {'s', kFairSkin},     {'e', Hex(0x2A1C14)}, {'r', Hex(0xB05A4A)},
    {'c', kOffWhite},     {'b', Hex(0x7C4A22)}, {'y', Hex(0xE4B948)},
};

const std::vector<std::pair<char, Rgb>> kTinyCannibalColours = {
    {'o', kBone},      {'H', kHair},         {'b', kSkin},  {'w', kOffWhite},  {'r', kRed},
    {'B', kSkinShade}, {'t', Hex(0x5A3A20)}, {'g', kSkirt}, {'G', kSkirtDark},
};

// Draws a tiny crew member standing on the card's ground line.
void DrawTiny(Image& img, int x, bool missionary) {
  const auto& art = missionary ? kTinyMissionary : kTinyCannibal;
  constexpr int kGround = 35;
  // Placing the grid by its height puts the last row at 34, just above Card's ground line at 35:
  // the missionary starts at row 9, the cannibal at row 10.
  DrawChars(img, x, kGround - static_cast<int>(art.size()), art,
            missionary ? kTinyMissionaryColours : kTinyCannibalColours);
}

// At 16 pixels the design's face is too small to draw, so that icon is drawn pixel by pixel.
const std::vector<std::string> kSmallIconCannibal = {
    "....kkkkkkkk....",  //
    "..kkHHHhHHHHkk..",  //
    ".kHHhHHHHHHhHHk.",  //
    "okkHHHHHHHHHHkko",  //
    "oooooooooooooooo",  //
    "okkHHHHHHHHHHkko",  //
    ".kHHHHHHHHHHHHk.",  //
    ".kHHbbbbbbbbHHk.",  //
    "kbkbwwbbbbwwbkbk",  //
    "kbkbwebbbbewbkbk",  //
    ".kkbbbbBBbbbbkk.",  //
    "..kbbwwwwwwbbk..",  //
    "..kbbkkkkkkbbk..",  //
    "...kkbBBBBbkk...",  //
    ".kkbrrbobrrbbkk.",  //
    "kbbbbbrkrbbbbbbk",  //
};

// Apart from 'h' and 'e', the entries reuse the full figure's constants, so recolouring the
// cannibal also recolours this icon.
const std::vector<std::pair<char, Rgb>> kSmallIconColours = {
    {'k', kSkinInk},   {'H', kHair},     {'h', Hex(0x44342A)}, {'o', kBone}, {'b', kSkin},
    {'B', kSkinShade}, {'w', kOffWhite}, {'e', Hex(0x1E120C)}, {'r', kRed},
};

}  // namespace

Image Missionary() {
  // The size has to agree with the picture's entry in main's catalogue, which refuses an image of
  // any other size.
  Image img(39, 76);
  Canvas cv(img);
  DrawMissionary(cv);
  FinishFigure(img, kRobeInk);
  return img;
}

Image Cannibal() {
  Image img(30, 75);
  Canvas cv(img);
  DrawCannibal(cv);
  FinishFigure(img, kSkinInk);
  return img;
}

Image MainIcon() {
  Image img(32, 32);
  Canvas cv(img);
  // The figure is designed 30 pixels wide, so a shift of one pixel centres it in 32. The skirt and
  // legs are not called because they lie below row 32, and the torso and arms are cut off by the
  // picture's edge.
  cv.SetTransform({U(1), 0}, 1, 1);
  DrawCannibalTorso(cv);
  DrawCannibalArms(cv);
  DrawCannibalHead(cv);
  FinishFigure(img, kSkinInk);
  return img;
}

Image MissionariesIcon(int size) {
  // The window's own icon is the design at the size it was drawn for.
  if (size == 32)
    return MainIcon();
  Image img(size, size);
  if (size == 16) {
    DrawChars(img, 0, 0, kSmallIconCannibal, kSmallIconColours);
    // The grid carries its own dark outline in 'k', and this path returns without FinishFigure.
    return img;
  }
  Canvas cv(img);
  // The same one-pixel shift as in MainIcon, scaled with the icon: at size 48 it is 1.5 pixels and
  // the drawing grows by 48/32. Multiplying before dividing keeps the fraction.
  cv.SetTransform({U(1) * size / 32, 0}, size, 32);
  // The same width goes to the canvas and to FinishFigure, so inner lines and the finished edge
  // are given one thickness.
  const int line = IconLineWidth(size);
  cv.SetLineWidth(line);
  DrawCannibalTorso(cv);
  DrawCannibalArms(cv);
  DrawCannibalHead(cv);
  FinishFigure(img, kSkinInk, line);
  return img;
}

Image Boat() {
  Image img(91, 41);
  Canvas cv(img);
  DrawBoat(cv);
  FinishFigure(img, kInk);
  return img;
}

// The wolf, goat and cabbage game's boat: the same boat at the bottom of a taller picture, so
// that a cargo, drawn 12 pixels above the picture's corner, stands inside the boat.
Image CargoBoat() {
  const Image boat = Boat();
  Image img(91, 80);
  for (int y = 0; y < boat.height(); ++y) {
    for (int x = 0; x < boat.width(); ++x) {
      // The boat is 41 rows high, so its row 0 lands on row 39 and its last row on 79. Its
      // finished pixels are copied with no second FinishFigure.
      img.Set(x, y + 80 - boat.height(), boat.Get(x, y));
    }
  }
  return img;
}

Image Card(int kind) {
  // Kinds 0 and 1 are one pixel narrower than the rest, as main's catalogue expects.
  const int w = kind <= 1 ? 20 : 21;
  Image img(w, 40, Hex(0xF0E6C8));
  // Faint ground line and a darker frame.
  for (int x = 1; x < w - 1; ++x)
    img.Set(x, 35, Hex(0xD9C9A0));
  for (int x = 0; x < w; ++x) {
    img.Set(x, 0, Hex(0x5A4630));
    img.Set(x, 39, Hex(0x5A4630));
  }
  for (int y = 0; y < 40; ++y) {
    img.Set(0, y, Hex(0x5A4630));
    img.Set(w - 1, y, Hex(0x5A4630));
  }
  // Figures are 7 wide, so these positions leave one free column inside the frame on each side. At
  // width 20 a pair takes columns 2 to 8 and 11 to 17, at width 21 columns 2 to 8 and 12 to 18. A
  // single figure starts at column 6 or 7.
  const int left = 2, right = w - 9, middle = (w - 7) / 2;
  switch (kind) {
    case 0:
      DrawTiny(img, left, false);
      DrawTiny(img, right, false);
      break;
    case 1:
      DrawTiny(img, middle, false);
      break;
    case 2:
      DrawTiny(img, left, true);
      DrawTiny(img, right, false);
      break;
    case 3:
      DrawTiny(img, middle, true);
      break;
    // Kind 4 is drawn here, and so is any number without a case of its own.
    default:
      DrawTiny(img, left, true);
      DrawTiny(img, right, true);
      break;
  }
  return img;
}

}  // namespace picgen
