// The core's pixel store: what changed between two frames, blending text, and the BMP codec.
#include <gtest/gtest.h>

#include "BitmapCodec.h"
#include "Pixels.h"
#include "SysUtils.h"
#include "TestBitmaps.h"

namespace {

// Exercises the pixel functions on small pictures whose results can be worked out by hand.
// ChangedRects is given a picture before and after painting, DrawPixels and BlendPixels are judged
// by reading the target back pixel by pixel, and the codec is fed whole files in memory. The codec
// tests start from a valid file made by MakeBmp and patch single header fields through WithField,
// so each refusal has one known cause. No state is shared between the tests.
TEST(ChangedRects, FindBandsOfChangedRowsAsWideAsTheirChanges) {
  const TPixels Before(40, 30);
  struct Case {
    const char* What;
    std::vector<TRect> Painted;
    std::vector<TRect> Expected;
  };
  // Rows decide what is joined: the two parts at rows 5..7 and row 6 overlap, so they become one
  // band from column 2 to 23, 22 wide, although the columns between did not change. Parts in
  // separate rows keep their own rectangles and widths.
  const Case Cases[] = {
      {"nothing", {}, {}},
      {"one pixel", {{7, 9, 1, 1}}, {{7, 9, 1, 1}}},
      {"two apart", {{0, 0, 3, 2}, {30, 20, 10, 10}}, {{0, 0, 3, 2}, {30, 20, 10, 10}}},
      {"side by side in the same rows", {{2, 5, 3, 3}, {20, 6, 4, 1}}, {{2, 5, 22, 3}}},
      {"across the edge of the rows' first steps", {{15, 3, 2, 1}}, {{15, 3, 2, 1}}},
      {"the whole frame", {{0, 0, 40, 30}}, {{0, 0, 40, 30}}},
  };
  for (const Case& C : Cases) {
    TPixels After = Before;
    for (const TRect& R : C.Painted) {
      FillPixels(After, After.Bounds(), R.X, R.Y, R.Width, R.Height, 0x123456);
    }
    EXPECT_EQ(ChangedRects(Before, After), C.Expected) << C.What;
  }
}

TEST(ChangedRects, ManyBandsBecomeTheirBoundingBoxAndAnotherSizeChangesAll) {
  const TPixels Before(10, 40);
  TPixels After = Before;
  // Rows 1, 5, ... 37 give ten single-pixel bands, more than the limit of 8 passed below. Y % 7
  // spreads them over columns 0..6, so the box is 7 wide and reaches from row 1 through row 37.
  for (int Y = 1; Y < 40; Y += 4) {
    FillPixels(After, After.Bounds(), Y % 7, Y, 1, 1, 1);
  }
  EXPECT_EQ(ChangedRects(Before, After, std::nullopt, 8), (std::vector<TRect>{{0, 1, 7, 37}}));
  // An empty picture has no pixels to compare with, so all of After counts as changed.
  EXPECT_EQ(ChangedRects(TPixels(), After), (std::vector<TRect>{{0, 0, 10, 40}}));
}

TEST(ChangedRects, WithinAPartCompareWithThePartsOwnPixelsAndAnswerInWholePictureCoordinates) {
  TPixels Picture(20, 20);
  const TRect Part{5, 4, 10, 8};
  const TPixels Saved(Part.Width, Part.Height);  // the part's pixels as the picture has them
  FillPixels(Picture, Picture.Bounds(), 0, 0, 20, 2, 7);  // outside the part: not looked at
  // Saved starts at the part's corner, so picture pixel (8, 6) is compared with Saved's (3, 2),
  // yet the answer must say (8, 6).
  FillPixels(Picture, Picture.Bounds(), 8, 6, 3, 2, 7);
  EXPECT_EQ(ChangedRects(Saved, Picture, Part), (std::vector<TRect>{{8, 6, 3, 2}}));
  // Saved pixels of another size than the part cannot be matched up, so the answer is the whole
  // part.
  EXPECT_EQ(ChangedRects(TPixels(1, 1), Picture, Part), (std::vector<TRect>{Part}));
}

TEST(DrawPixels, AKeyLeavesOutItsColourWhateverTheUnusedByteAndTheRestIsCopied) {
  constexpr TPixel Key = 0x00FF00;
  TPixels Source(11, 2);
  for (int Y = 0; Y < 2; ++Y) {
    for (int X = 0; X < 11; ++X) {
      const bool Keyed = (X * 7 + Y) % 3 == 0;
      // Keyed pixels in odd columns carry 0xAB in the top byte, as at X = 3 in row 0; those in
      // even columns have it zero. Both kinds must be left out.
      Source.Row(Y)[X] = Keyed ? Key | (X % 2 == 1 ? 0xAB000000 : 0) : 0x010203 * (X + 1) + Y;
    }
  }
  TPixels Target(13, 4, 0x0000FF);
  DrawPixels(Source, Target, Target.Bounds(), 1, 1, Key);
  for (int Y = 0; Y < 4; ++Y) {
    for (int X = 0; X < 13; ++X) {
      const bool Inside = X >= 1 && X < 12 && Y >= 1 && Y < 3;
      const TPixel From = Inside ? Source.At(X - 1, Y - 1) : 0;
      // The mask drops the top byte before the comparison, so 0xAB00FF00 still counts as the key.
      // Pixels that are copied must match in full.
      const TPixel Expected = Inside && (From & kColourBits) != Key ? From : 0x0000FF;
      EXPECT_EQ(Target.At(X, Y), Expected) << X << ", " << Y;
    }
  }
}

TEST(BlendPixels, MixesByCoverageAndClipsToTheTarget) {
  TPixels Target(3, 1, PixelOf(clWhite));
  // The mask starts one column left of the target, so its first 255 is cut off and 0, 128 and 255
  // land on columns 0, 1 and 2. At 128, green and blue fall from 255 to 127, while red is 255 in
  // both colours.
  BlendPixels(Target, -1, 0, 4, 1, {255, 0, 128, 255}, PixelOf(clRed));
  EXPECT_EQ(ColorOf(Target.At(0, 0)), clWhite);  // coverage 0
  EXPECT_EQ(ColorOf(Target.At(1, 0)), RGB(255, 127, 127));
  EXPECT_EQ(ColorOf(Target.At(2, 0)), clRed);
}

// Writes Value at offset At, lowest byte first, as BMP headers store numbers: -2 in four bytes
// becomes FE FF FF FF. Bytes is taken by value, so the caller's file stays intact. At + Size must
// lie within it, as nothing checks the range.
std::vector<std::uint8_t> WithField(std::vector<std::uint8_t> Bytes, std::size_t At, int Value,
                                    int Size) {
  for (int I = 0; I < Size; ++I) {
    Bytes[At + I] = static_cast<std::uint8_t>(Value >> (8 * I));
  }
  return Bytes;
}

TEST(BitmapCodec, DecodesBottomUpAndTopDownAndRoundTrips) {
  const std::vector<TColor> Colours = {RGB(1, 2, 3),    RGB(4, 5, 6),    RGB(7, 8, 9),
                                       RGB(10, 11, 12), RGB(13, 14, 15), RGB(16, 17, 18)};
  const std::vector<std::uint8_t> File = MakeBmp(3, 2, Colours);
  const TPixels Decoded = DecodeBitmap(File);
  ASSERT_EQ(Decoded.Width(), 3);
  ASSERT_EQ(Decoded.Height(), 2);
  EXPECT_EQ(ColorOf(Decoded.At(0, 0)), Colours[0]);
  EXPECT_EQ(ColorOf(Decoded.At(2, 1)), Colours[5]);
  // The same rows stored top row first, with a negative height.
  std::vector<std::uint8_t> TopDown = WithField(File, 22, -2, 4);
  const std::size_t Row = 12;  // three pixels of three bytes, padded to four
  // Pixel data starts at 54, after the 14-byte file header and the 40-byte info header. Swapping
  // bytes 54..65 with 66..77 puts the top row first, to agree with the negative height.
  std::swap_ranges(TopDown.begin() + 54, TopDown.begin() + 54 + Row, TopDown.begin() + 54 + Row);
  EXPECT_EQ(ColorOf(DecodeBitmap(TopDown).At(0, 0)), Colours[0]);
  EXPECT_EQ(EncodeBitmap(Decoded), File);
}

TEST(BitmapCodec, RefusesWhatItCannotDecodeSayingWhy) {
  const std::vector<std::uint8_t> File = MakeBmp(2, 2, std::vector<TColor>(4, clWhite));
  struct Case {
    const char* What;
    std::vector<std::uint8_t> Bytes;
    const char* Why;
  };
  // Offsets 10, 18, 28 and 30 hold the pixel offset, width, bit depth and compression. The cut
  // file lacks just the last padding byte of its final row, and even that must be refused.
  const Case Cases[] = {
      {"eight bits", WithField(File, 28, 8, 2), "unsupported BMP format of 8 bits"},
      {"compressed", WithField(File, 30, 1, 4), "compression 1"},
      {"pixels cut off", std::vector<std::uint8_t>(File.begin(), File.end() - 1), "outside"},
      {"offset past the end", WithField(File, 10, 1000, 4), "outside"},
      {"absurd width", WithField(File, 18, 100000, 4), "picture size"},
  };
  for (const Case& C : Cases) {
    try {
      DecodeBitmap(C.Bytes);
      // ADD_FAILURE lets the remaining cases run, where FAIL would leave the test at once.
      ADD_FAILURE() << C.What << " decoded";
    } catch (const EInvalidGraphic& Error) {
      EXPECT_NE(std::string(Error.what()).find(C.Why), std::string::npos)
          << C.What << ": " << Error.what();
    }
  }
}

}  // namespace
