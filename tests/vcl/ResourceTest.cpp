// Finding resources by name and decoding them as bitmaps.
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

#include "Pictures.h"
#include "Resources.h"
#include "SysUtils.h"
#include "TestBitmaps.h"

namespace {

// Loads bitmaps by resource name, first from a small table built in memory and then from the
// pictures embedded in the program, reached through HInstance. The fixture turns one good BMP into
// damaged variants and registers them all in a TResourceTable, from which each test loads into
// TBitmap objects. The tests cover lookup, errors, and pixels shared between bitmaps of the same
// resource. The embedded pictures are checked for size, for their corner colour and, where
// RESOURCES_DIR is defined, against the files in that folder.
std::string AsText(const std::vector<std::uint8_t>& Bytes) {
  return std::string(Bytes.begin(), Bytes.end());
}

// Members are initialised in the order they are declared, so Good must stay ahead of Truncated and
// Huge, which are made from it.
class ResourceTest : public ::testing::Test {
 protected:
  const std::string Good = AsText(MakeBmp(2, 1, {RGB(1, 2, 3), RGB(4, 5, 6)}));
  // Forty bytes end inside the 54 bytes of headers, before any pixel.
  const std::string Truncated = Good.substr(0, 40);
  std::string Huge = Good;
  // Starts with the BMP signature, so checking the first two letters is not enough to refuse it.
  std::string Garbage = "BM this is not a picture at all";
  std::vector<TResourceEntry> Entries;
  std::unique_ptr<TResourceTable> Module;

  void SetUp() override {
    // Bytes 18..20 are the low three of the little-endian width, which becomes 0x7f7f7f, or
    // 8355711.
    Huge[18] = Huge[19] = Huge[20] = 0x7f;  // a width of millions of pixels
    Entries = {{"POZADIE", Good}, {"CUT", Truncated}, {"HUGE", Huge}, {"JUNK", Garbage}};
    Module = std::make_unique<TResourceTable>(Entries);
  }
};

TEST_F(ResourceTest, NamesMatchWithoutRegardToCase) {
  for (const char* Name : {"POZADIE", "pozadie", "PoZaDiE"}) {
    TBitmap Bitmap;
    Bitmap.LoadFromResourceName(Module.get(), Name);
    EXPECT_EQ(Bitmap.Width(), 2) << Name;
    EXPECT_EQ(Bitmap.Height(), 1);
    EXPECT_EQ(Bitmap.Canvas().Pixel(1, 0), RGB(4, 5, 6));
  }
}

TEST_F(ResourceTest, MissingNameRaisesResNotFoundNamingIt) {
  TBitmap Bitmap;
  try {
    Bitmap.LoadFromResourceName(Module.get(), "lodka");
    FAIL() << "no error raised";
  } catch (const EResNotFound& Error) {
    // The message repeats the name as the caller wrote it.
    EXPECT_STREQ(Error.what(), "Resource lodka not found");
  }
  // One letter short of an existing name: a prefix must not match.
  EXPECT_THROW(Bitmap.LoadFromResourceName(Module.get(), "pozadi"), EResNotFound);
  EXPECT_THROW(Bitmap.LoadFromResourceName(nullptr, "pozadie"), EResNotFound);
}

TEST_F(ResourceTest, MalformedPicturesRaiseInvalidGraphicAndKeepTheOldPicture) {
  TBitmap Bitmap;
  Bitmap.LoadFromResourceName(Module.get(), "pozadie");
  for (const char* Name : {"cut", "huge", "junk"}) {
    try {
      Bitmap.LoadFromResourceName(Module.get(), Name);
      ADD_FAILURE() << Name << " loaded";
    } catch (const EInvalidGraphic& Error) {
      // The entries are stored in capitals, but the error must contain the name as it was asked
      // for.
      EXPECT_NE(std::string(Error.what()).find(Name), std::string::npos) << Error.what();
    }
    // The width of 2 comes from the picture loaded before the loop, so a failed load must leave
    // the bitmap as it was.
    EXPECT_EQ(Bitmap.Width(), 2) << Name;
  }
}

TEST_F(ResourceTest, APictureLoadedAgainSharesItsPixelsUntilOneIsDrawnOn) {
  TBitmap First, Second;
  First.LoadFromResourceName(Module.get(), "pozadie");
  Second.LoadFromResourceName(Module.get(), "POZADIE");
  // Compares addresses, not contents: equal pictures in separate stores would fail. std::as_const
  // makes both calls on const bitmaps, since this check is only meant to read.
  EXPECT_EQ(&std::as_const(First).Pixels(), &std::as_const(Second).Pixels());
  Second.Canvas().Pen.Color = clBlack;
  Second.Canvas().Rectangle(0, 0, 1, 1);
  EXPECT_EQ(Second.Canvas().Pixel(0, 0), clBlack);
  EXPECT_EQ(First.Canvas().Pixel(0, 0), RGB(1, 2, 3));
  // Loaded after Second was drawn on, so it shows that the drawing changed neither the pixels
  // handed to later loads nor First's share of them.
  TBitmap Third;
  Third.LoadFromResourceName(Module.get(), "pozadie");
  EXPECT_EQ(Third.Canvas().Pixel(0, 0), RGB(1, 2, 3));
  EXPECT_EQ(&std::as_const(Third).Pixels(), &std::as_const(First).Pixels());
}

TEST_F(ResourceTest, AnotherBitmapOfTheSameResourceRedrawsOnlyWhatWasDrawnOverTheFirst) {
  // As a game started again draws its new background where the old one lay.
  auto Board = SolidBitmap(4, 3, clWhite);
  std::vector<TRect> Changes;
  Board->OnChange = [&](const TRect& Part) { Changes.push_back(Part); };
  {
    // Old is destroyed at the end of this block, so the saving on the second draw must not depend
    // on the first bitmap still being alive.
    TBitmap Old;
    Old.LoadFromResourceName(Module.get(), "pozadie");
    Board->Canvas().Draw(1, 1, &Old);
  }
  Board->Canvas().Pen.Color = clBlack;
  // Blackens only (2, 1), the right one of the two pixels that the picture covers at (1, 1) and
  // (2, 1).
  Board->Canvas().Rectangle(2, 1, 3, 2);
  // Forgets the changes reported so far, so that only the second Draw is measured.
  Changes.clear();
  TBitmap New;
  New.LoadFromResourceName(Module.get(), "pozadie");
  Board->Canvas().Draw(1, 1, &New);
  // Pixel (1, 1) already had the right colour, so only the blackened one is reported.
  EXPECT_EQ(Changes, (std::vector<TRect>{{2, 1, 1, 1}}));
  EXPECT_EQ(Board->Canvas().Pixel(1, 1), RGB(1, 2, 3));
  EXPECT_EQ(Board->Canvas().Pixel(2, 1), RGB(4, 5, 6));
}

TEST(EmbeddedResources, HoldTheGamesPicturesAtTheirSizes) {
  struct Case {
    const char* Name;
    int Width, Height;
  };
  const Case Cases[] = {{"pozadie", 640, 480}, {"lodka", 91, 41},     {"cln", 91, 80},
                        {"misionar", 39, 76},  {"ludozrut", 30, 75},  {"karticka0", 20, 40},
                        {"karticka1", 20, 40}, {"karticka2", 21, 40}, {"karticka3", 21, 40},
                        {"karticka4", 21, 40}, {"vlk", 81, 79},       {"koza", 81, 79},
                        {"kapusta", 81, 79},   {"znovu", 66, 33},     {"undo", 40, 36},
                        {"kotva", 50, 40},     {"mainicon", 32, 32}};
  for (const Case& C : Cases) {
    TBitmap Bitmap;
    Bitmap.LoadFromResourceName(HInstance, C.Name);
    EXPECT_EQ(Bitmap.Width(), C.Width) << C.Name;
    EXPECT_EQ(Bitmap.Height(), C.Height) << C.Name;
  }
}

TEST(EmbeddedResources, FiguresAndIconsStandOnPureWhite) {
  for (const char* Name : {"lodka", "cln", "misionar", "ludozrut", "vlk", "koza", "kapusta",
                           "znovu", "undo", "kotva", "mainicon"}) {
    TBitmap Bitmap;
    Bitmap.LoadFromResourceName(HInstance, Name);
    // The bottom left pixel is the one whose colour the game's tests take as transparent, so
    // another shade there would change which pixels count as the figure.
    EXPECT_EQ(Bitmap.Canvas().Pixel(0, Bitmap.Height() - 1), clWhite) << Name;
  }
}

#ifdef RESOURCES_DIR
// The programs hold their pictures packed: each must be exactly the committed picture.
TEST(EmbeddedResources, AreTheCommittedPicturesPixelForPixel) {
  for (const char* Name :
       {"POZADIE", "LODKA", "CLN", "MISIONAR", "LUDOZRUT", "KARTICKA0", "KARTICKA1", "KARTICKA2",
        "KARTICKA3", "KARTICKA4", "VLK", "KOZA", "KAPUSTA", "ZNOVU", "UNDO", "KOTVA", "MAINICON"}) {
    // The name is used as it stands for the file too, so its capitals matter on a case-sensitive
    // file system.
    const std::string Path = std::string(RESOURCES_DIR) + "/" + Name + ".bmp";
    std::vector<std::uint8_t> File;
    if (std::FILE* Stream = std::fopen(Path.c_str(), "rb")) {
      // Byte is an int because fgetc returns EOF outside the range of a byte; in a narrower type a
      // 0xFF in the picture could be taken for the end.
      for (int Byte; (Byte = std::fgetc(Stream)) != EOF;) {
        File.push_back(static_cast<std::uint8_t>(Byte));
      }
      std::fclose(Stream);
    }
    TBitmap Committed, Embedded;
    Committed.LoadFromBytes(File, Path);
    Embedded.LoadFromResourceName(HInstance, Name);
    EXPECT_EQ(PictureMismatch(Embedded, Committed), "") << Name;
  }
}
#endif

}  // namespace
