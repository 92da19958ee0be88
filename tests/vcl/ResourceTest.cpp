// Finding resources by name and decoding them as bitmaps.
#include <gtest/gtest.h>

#include "Resources.h"
#include "SysUtils.h"
#include "TestBitmaps.h"

namespace {

std::string AsText(const std::vector<std::uint8_t>& Bytes) {
  return std::string(Bytes.begin(), Bytes.end());
}

class ResourceTest : public ::testing::Test {
 protected:
  const std::string Good = AsText(MakeBmp(2, 1, {RGB(1, 2, 3), RGB(4, 5, 6)}));
  const std::string Truncated = Good.substr(0, 40);
  std::string Huge = Good;
  std::string Garbage = "BM this is not a picture at all";
  std::vector<TResourceEntry> Entries;
  std::unique_ptr<TResourceTable> Module;

  void SetUp() override {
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
    EXPECT_STREQ(Error.what(), "Resource lodka not found");
  }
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
      EXPECT_NE(std::string(Error.what()).find(Name), std::string::npos) << Error.what();
    }
    EXPECT_EQ(Bitmap.Width(), 2) << Name;
  }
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
    EXPECT_EQ(Bitmap.Canvas().Pixel(0, Bitmap.Height() - 1), clWhite) << Name;
  }
}

}  // namespace
