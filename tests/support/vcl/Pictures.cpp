/*
 * Compares pictures and, when they differ, leaves images of the failure on disk. The sprite and
 * background checks build the whole expected board, take a snapshot of the actual one and hand
 * both to PictureMismatch with the region that matters. Nothing is written for a match.
 */
#include "Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include "TestBitmaps.h"

namespace {

// Where the current test leaves its pictures.
std::filesystem::path OutputFolder() {
  const char* Root = std::getenv("TEST_OUTPUT_DIR");
  std::string Name = "outside-a-test";
  if (const auto* Info = ::testing::UnitTest::GetInstance()->current_test_info()) {
    Name = std::string(Info->test_suite_name()) + "." + Info->name();
  }
  // Names of parameterised tests contain slashes, which would otherwise split the name into nested
  // folders.
  std::replace(Name.begin(), Name.end(), '/', '_');
  return std::filesystem::path(Root != nullptr && *Root != '\0' ? Root : "test-output") / Name;
}

// The prefix of the next failed comparison's pictures in the current test: 1, 2, ... The
// first failure clears what an earlier run left in the folder.
std::string NextPicturePrefix(const std::filesystem::path& Folder) {
  // The counts last as long as the process, one for each folder, so several failures in one test
  // get different numbers and just the first one clears the folder.
  static std::map<std::string, int> Failures;
  int& Count = Failures[Folder.string()];
  if (Count == 0) {
    std::filesystem::remove_all(Folder);
  }
  std::filesystem::create_directories(Folder);
  return (Folder / std::to_string(++Count)).string();
}

TColor Faded(TColor Color) {
  // Mixes one quarter of the channel with three quarters of white: 0 becomes 765 / 4 = 191, while
  // 255 stays 255.
  auto Channel = [Color](int Shift) { return ((Color >> Shift & 0xFF) + 3 * 255) / 4; };
  return RGB(Channel(0), Channel(8), Channel(16));
}

std::string Hex(TColor Color) {
  std::ostringstream Text;
  Text << "0x" << std::hex << Color;
  return Text.str();
}

}  // namespace

std::string PictureMismatch(TBitmap& Actual, TBitmap& Expected, std::optional<TRect> Region) {
  const std::filesystem::path Folder = OutputFolder();
  auto Save = [&Folder](const std::vector<std::pair<const char*, const TBitmap*>>& Pictures) {
    // The prefix is taken once per call, so the pictures of one comparison share a number.
    const std::string Prefix = NextPicturePrefix(Folder);
    for (auto [Kind, Picture] : Pictures) {
      Picture->SaveToFile(Prefix + "-" + Kind + ".bmp");
    }
    return Prefix + "-*.bmp";
  };
  const int Width = Expected.Width();
  const int Height = Expected.Height();
  // Sizes are compared first, since the loops below read both pictures at the same coordinates. No
  // difference picture is made in this case.
  if (Actual.Width() != Width || Actual.Height() != Height) {
    std::ostringstream Text;
    Text << "the picture is " << Actual.Width() << " x " << Actual.Height() << ", expected "
         << Width << " x " << Height << "; pictures in "
         << Save({{"actual", &Actual}, {"expected", &Expected}});
    return Text.str();
  }
  const TRect Area = Region.value_or(TRect{0, 0, Width, Height});
  // Starts all grey; the loops repaint just the compared pixels, so what lies outside the region
  // stays grey.
  std::vector<TColor> Difference(static_cast<std::size_t>(Width) * Height, RGB(192, 192, 192));
  int Count = 0;
  // The box starts inside out, so the first differing pixel sets all four sides through min and
  // max.
  int Left = Width, Top = Height, Right = -1, Bottom = -1;
  std::string First;
  // The region is cut to the picture, so a sprite that hangs over the board's edge is compared
  // just where the board has pixels.
  for (int Y = std::max(Area.Y, 0); Y < std::min(Area.Y + Area.Height, Height); ++Y) {
    for (int X = std::max(Area.X, 0); X < std::min(Area.X + Area.Width, Width); ++X) {
      const TColor A = Actual.Canvas().Pixel(X, Y);
      const TColor E = Expected.Canvas().Pixel(X, Y);
      TColor& Shown = Difference[static_cast<std::size_t>(Y) * Width + X];
      Shown = Faded(E);
      if (A == E) {
        continue;
      }
      Shown = RGB(255, 0, 0);
      // Counting goes on after the first difference, because the message also gives the total and
      // the bounding box.
      if (Count++ == 0) {
        First = "(" + std::to_string(X) + ", " + std::to_string(Y) + ") is " + Hex(A) +
                " instead of " + Hex(E);
      }
      Left = std::min(Left, X);
      Top = std::min(Top, Y);
      Right = std::max(Right, X);
      Bottom = std::max(Bottom, Y);
    }
  }
  if (Count == 0) {
    return "";
  }
  auto Marked = MakeBitmap(Width, Height, Difference);
  std::ostringstream Text;
  Text << Count << " pixels differ in x " << Left << ".." << Right << ", y " << Top << ".."
       << Bottom << ", the first " << First << "; pictures in "
       << Save({{"actual", &Actual}, {"expected", &Expected}, {"difference", Marked.get()}});
  return Text.str();
}

std::unique_ptr<TBitmap> Snapshot(TImage& Image) {
  Image.Canvas();  // an image without a picture gets its bitmap here
  auto Copy = std::make_unique<TBitmap>();
  Copy->SetSize(Image.Width(), Image.Height());
  Copy->Canvas().Draw(0, 0, Image.Picture().Graphic());
  return Copy;
}

namespace {

// The board as it must look: Background at (1, 1) on a white board of the image's size.
std::unique_ptr<TBitmap> BackgroundBoard(TImage& Board, TBitmap& Background) {
  auto Expected = std::make_unique<TBitmap>();
  Expected->SetSize(Board.Width(), Board.Height());
  const bool Transparent = Background.Transparent();
  // The background must cover the board with all its pixels, even those in its transparent colour.
  // The caller's setting is put back after the drawing.
  Background.SetTransparent(false);
  Expected->Canvas().Draw(1, 1, &Background);
  Background.SetTransparent(Transparent);
  return Expected;
}

}  // namespace

std::string SpriteMismatch(TImage& Board, const TBitmap& Sprite, TBitmap& Background, int X, int Y,
                           TPart Part) {
  auto Expected = BackgroundBoard(Board, Background);
  // The whole sprite is drawn even when Part is smaller; the region passed on limits what is
  // compared.
  Expected->Canvas().Draw(X, Y, &Sprite);
  const int Bottom = Part.Bottom < 0 ? Sprite.Height() : Part.Bottom;
  const int Right = Part.Right < 0 ? Sprite.Width() : Part.Right;
  // TRect takes a width and a height, not far edges: with Y = 20, rows 2 to 4 (Top 2, Bottom 5)
  // give a top of 22 and a height of 3.
  return PictureMismatch(*Snapshot(Board), *Expected,
                         TRect{X + Part.Left, Y + Part.Top, Right - Part.Left, Bottom - Part.Top});
}

std::string BackgroundMismatch(TImage& Board, TBitmap& Background, int X, int Y, int Width,
                               int Height) {
  return PictureMismatch(*Snapshot(Board), *BackgroundBoard(Board, Background),
                         TRect{X, Y, Width, Height});
}
