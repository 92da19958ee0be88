// The packed form of pictures: exact round trips, and refusals before decoding.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "PackedPicture.h"
#include "SysUtils.h"

namespace {

TPixels Filled(int Width, int Height, const std::function<TPixel(int X, int Y)>& At) {
  TPixels Result(Width, Height);
  for (int Y = 0; Y < Height; ++Y) {
    for (int X = 0; X < Width; ++X) {
      Result.Row(Y)[X] = At(X, Y);
    }
  }
  return Result;
}

bool SamePixels(const TPixels& A, const TPixels& B) {
  if (A.Width() != B.Width() || A.Height() != B.Height()) {
    return false;
  }
  for (int Y = 0; Y < A.Height(); ++Y) {
    for (int X = 0; X < A.Width(); ++X) {
      if (A.At(X, Y) != B.At(X, Y)) {
        return false;
      }
    }
  }
  return true;
}

TEST(PackedPicture, EveryKindOfPictureComesBackExactly) {
  std::mt19937 Random(5);
  auto Noise = [&](int, int) { return static_cast<TPixel>(Random()) & kColourBits; };
  // Colours a step apart, in runs and bands, with the channels' changes large and small,
  // wrapping around 0 and 255.
  auto Bands = [](int X, int Y) {
    return static_cast<TPixel>(((X / 3 + Y) * 0x010101 + (X % 7 == 0 ? 0xFF0080 : 0)) &
                               kColourBits);
  };
  auto Speckled = [&](int X, int Y) {
    return Random() % 9 == 0 ? PixelOf(clWhite) : Bands(X / 4, Y / 2);
  };
  const struct {
    const char* What;
    TPixels Pixels;
  } Cases[] = {
      {"one pixel", Filled(1, 1, [](int, int) { return TPixel{0x123456}; })},
      {"a row", Filled(57, 1, Bands)},
      {"a column", Filled(1, 43, Bands)},
      {"noise", Filled(37, 23, Noise)},
      {"bands", Filled(64, 48, Bands)},
      {"speckles on bands", Filled(81, 79, Speckled)},
      {"one colour", Filled(200, 100, [](int, int) { return PixelOf(clWhite); })},
  };
  for (const auto& Case : Cases) {
    const std::vector<std::uint8_t> Packed = PackPicture(Case.Pixels);
    EXPECT_TRUE(SamePixels(UnpackPicture(Packed), Case.Pixels)) << Case.What;
  }
}

TEST(PackedPicture, TheUnusedByteOfAPixelIsNotKept) {
  const TPixels Pixels =
      Filled(3, 2, [](int X, int Y) { return TPixel(0xAB000000u | X << 8 | Y); });
  const TPixels Back = UnpackPicture(PackPicture(Pixels));
  EXPECT_EQ(Back.At(2, 1), TPixel{0x000201});
}

TEST(PackedPicture, RefusesWhatIsNotOneBeforeDecoding) {
  const std::vector<std::uint8_t> Good = PackPicture(Filled(40, 30, [](int X, int Y) {
    return static_cast<TPixel>(X * 0x030201 + Y * 0x010203) & kColourBits;
  }));
  auto With = [&](std::size_t At, std::uint8_t Value) {
    std::vector<std::uint8_t> Bytes = Good;
    Bytes[At] = Value;
    return Bytes;
  };
  std::vector<std::uint8_t> Longer = Good;
  Longer.push_back(0);
  // A tiny picture that claims to be 8000 x 8000 pixels.
  std::vector<std::uint8_t> Claims = {'P', 'I', 'X', '1', 0x40, 0x1F, 0x40, 0x1F, 0, 0, 0, 0, 0};
  const struct {
    const char* What;
    std::vector<std::uint8_t> Bytes;
    const char* Says;
  } Cases[] = {
      {"nothing", {}, "no packed picture header"},
      {"another magic", With(3, '2'), "no packed picture header"},
      {"no width", With(4, 0), "a picture size of 0 x 30"},
      {"too wide", With(5, 0x30), "a picture size of 12328 x 30"},
      {"too many pixels for its data", Claims, "a picture of 8000 x 8000 pixels in 5 bytes"},
      {"cut short", std::vector<std::uint8_t>(Good.begin(), Good.end() - 3), "the data ends early"},
      {"with more after it", Longer, "data follows the picture"},
  };
  for (const auto& Case : Cases) {
    try {
      UnpackPicture(Case.Bytes);
      ADD_FAILURE() << Case.What << ": decoded";
    } catch (const EInvalidGraphic& Error) {
      EXPECT_STREQ(Error.what(), Case.Says) << Case.What;
    }
  }
}

}  // namespace
