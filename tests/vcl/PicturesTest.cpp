// The picture comparer that every pixel test uses: what it reports and what it leaves behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Pictures.h"
#include "TestBitmaps.h"

namespace {

constexpr TColor kGreen = RGB(0, 200, 0);

// Sets the folder that the comparer writes into; an empty one unsets it.
void SetOutputFolder(const std::string& Folder) {
#ifdef _WIN32
  _putenv_s("TEST_OUTPUT_DIR", Folder.c_str());  // an empty value removes the variable
#else
  Folder.empty() ? ::unsetenv("TEST_OUTPUT_DIR") : ::setenv("TEST_OUTPUT_DIR", Folder.c_str(), 1);
#endif
}

TEST(PictureMismatch, ReportsTheDifferenceAndLeavesThreePicturesInTheTestsFolder) {
  const std::filesystem::path Root =
      std::filesystem::temp_directory_path() / ("pictures-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(Root);
  SetOutputFolder(Root.string());
  auto Expected = SolidBitmap(4, 3, kGreen);
  auto Actual = MakeBitmap(4, 3,
                           {kGreen, kGreen, kGreen, kGreen, kGreen, clRed, kGreen, kGreen, kGreen,
                            kGreen, clRed, kGreen});

  EXPECT_EQ(PictureMismatch(*Expected, *Expected), "");
  EXPECT_EQ(PictureMismatch(*Actual, *Expected, TRect{0, 0, 1, 3}), "") << "outside the region";
  const std::string Report = PictureMismatch(*Actual, *Expected);
  EXPECT_NE(
      Report.find("2 pixels differ in x 1..2, y 1..2, the first (1, 1) is 0xff instead of 0xc800"),
      std::string::npos)
      << Report;

  const std::filesystem::path Folder =
      Root / "PictureMismatch.ReportsTheDifferenceAndLeavesThreePicturesInTheTestsFolder";
  for (const char* Kind : {"actual", "expected", "difference"}) {
    EXPECT_TRUE(std::filesystem::exists(Folder / ("1-" + std::string(Kind) + ".bmp"))) << Kind;
  }
  EXPECT_NE(Report.find((Folder / "1-*.bmp").string()), std::string::npos) << Report;
  std::vector<std::uint8_t> Bytes;
  {
    // Closed before the folder goes: Windows keeps an open file from being removed.
    std::ifstream File(Folder / "1-difference.bmp", std::ios::binary);
    Bytes.assign(std::istreambuf_iterator<char>(File), {});
  }
  TBitmap Difference;
  Difference.LoadFromBytes(Bytes, "the difference");
  EXPECT_EQ(Difference.Canvas().Pixel(1, 1), clRed);
  EXPECT_EQ(Difference.Canvas().Pixel(2, 2), clRed);
  EXPECT_NE(Difference.Canvas().Pixel(0, 0), clRed);
  SetOutputFolder("");
  std::filesystem::remove_all(Root);
}

}  // namespace
