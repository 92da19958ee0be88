// The Windows backend's own translations: keys, the program's resources as Windows keeps them,
// and text at the heights the class library means.
#include <gtest/gtest.h>

#include <algorithm>

#include "PackedPicture.h"
#include "Resources.h"
#include "Win32Keys.h"
#include "Win32Text.h"

// After the class library's headers, whose RGB the system's macro of that name would replace.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// Calls the backend's translations directly, with no window, and checks the values they return.
// Key tests pass virtual-key codes and modifier flags to KeyStrokeOf, which gives either a stroke
// or nothing. Resource tests look names up through HInstance and unpack the picture found, while
// the icon test asks Windows itself for the module's icon. Text tests render into an alpha mask,
// whose dimensions they compare and whose visible rows InkRows counts.
TEST(Win32Keys, NamedKeysDigitsAndLettersKeepTheirModifiers) {
  struct TCase {
    unsigned VirtualKey;
    bool Shift;
    bool Control;
    TKey Key;
    char32_t Character;
  };
  // Named keys carry a zero Character. Letters come out in lower case even with Shift, so 'Q' with
  // Shift gives U'q' and the modifier is told by its flag alone.
  const TCase Cases[] = {
      {VK_TAB, true, false, TKey::Tab, 0},
      {VK_RETURN, false, false, TKey::Enter, 0},
      {VK_SPACE, false, false, TKey::Space, 0},
      {VK_ESCAPE, false, false, TKey::Escape, 0},
      {VK_BACK, false, false, TKey::Backspace, 0},
      {VK_LEFT, false, false, TKey::Left, 0},
      {VK_RIGHT, false, false, TKey::Right, 0},
      {VK_UP, false, false, TKey::Up, 0},
      {VK_DOWN, false, false, TKey::Down, 0},
      {VK_F2, false, false, TKey::F2, 0},
      {VK_F1, false, false, TKey::F1, 0},
      {VK_F9, false, false, TKey::F9, 0},
      {'1', true, false, TKey::Character, U'1'},
      {'3', false, false, TKey::Character, U'3'},
      {'Z', false, true, TKey::Character, U'z'},
      {'Q', true, true, TKey::Character, U'q'},
      {VK_NUMPAD0, false, false, TKey::Character, U'0'},
      {VK_NUMPAD1, false, false, TKey::Character, U'1'},
      {VK_NUMPAD9, false, true, TKey::Character, U'9'},
  };
  for (const TCase& Case : Cases) {
    auto Stroke = KeyStrokeOf(Case.VirtualKey, Case.Shift, Case.Control);
    // Must stop the test on failure, since the lines below dereference Stroke.
    ASSERT_TRUE(Stroke) << Case.VirtualKey;
    EXPECT_EQ(Stroke->Key, Case.Key) << Case.VirtualKey;
    EXPECT_EQ(Stroke->Character, Case.Character) << Case.VirtualKey;
    EXPECT_EQ(Stroke->Shift, Case.Shift) << Case.VirtualKey;
    EXPECT_EQ(Stroke->Control, Case.Control) << Case.VirtualKey;
  }
}

TEST(Win32Keys, KeysWithoutANameGiveNoStroke) {
  // VK_MULTIPLY and VK_DECIMAL lie beside the keypad's digits.
  for (int VirtualKey :
       {VK_SHIFT, VK_CONTROL, VK_MENU, VK_F3, VK_F10, VK_MULTIPLY, VK_DECIMAL, VK_OEM_PLUS, 0}) {
    EXPECT_FALSE(KeyStrokeOf(static_cast<unsigned>(VirtualKey), false, false)) << VirtualKey;
  }
}

TEST(Win32Resources, NamesMatchWithoutRegardToCaseAndHoldTheWholeFile) {
  auto Upper = HInstance->Find("POZADIE");
  ASSERT_TRUE(Upper);
  for (const char* Name : {"pozadie", "PoZaDie"}) {
    auto Other = HInstance->Find(Name);
    ASSERT_TRUE(Other) << Name;
    // Compares addresses, not contents: every spelling must lead to the same bytes in memory, not
    // to an equal copy.
    EXPECT_EQ(Other->data(), Upper->data()) << Name;
  }
  // The picture is held packed, and its decoder refuses data that ends early or goes on.
  const TPixels Pixels = UnpackPicture(*Upper);
  EXPECT_EQ(Pixels.Width(), 640);
  EXPECT_EQ(Pixels.Height(), 480);
}

TEST(Win32Resources, MissingEmptyAndNumberedNamesAreNotFound) {
  // "POZADI" is one letter short of a real name, so a prefix match would be caught. Windows reads
  // "#1" as the integer identifier 1, so such a name must not reach its lookup as it stands.
  for (const char* Name : {"POZADI", "", "#1", "#24"}) {
    EXPECT_FALSE(HInstance->Find(Name)) << Name;
  }
}

TEST(Win32Resources, TheProgramsIconGroupHoldsEverySizeWindowsShowsDrawnAtThatSize) {
  HMODULE Module = GetModuleHandleW(nullptr);
  EXPECT_NE(FindResourceW(Module, L"MAINICON", RT_GROUP_ICON), nullptr);
  for (int Size : {16, 20, 24, 32, 40, 48, 64, 256}) {
    // Without LR_DEFAULTSIZE or scaling flags, an image of another size would be scaled.
    HICON Icon = static_cast<HICON>(LoadImageW(Module, L"MAINICON", IMAGE_ICON, Size, Size, 0));
    ASSERT_NE(Icon, nullptr) << Size;
    ICONINFO Info{};
    ASSERT_TRUE(GetIconInfo(Icon, &Info)) << Size;
    // Zeroed, so that if GetObjectW fails the size checks below fail too.
    BITMAP Colour{};
    GetObjectW(Info.hbmColor, sizeof Colour, &Colour);
    EXPECT_EQ(Colour.bmWidth, Size);
    EXPECT_EQ(Colour.bmHeight, Size);
    // GetIconInfo makes new bitmaps that the caller owns, and an icon loaded without LR_SHARED is
    // the caller's to destroy; otherwise each size would leak three handles.
    DeleteObject(Info.hbmColor);
    DeleteObject(Info.hbmMask);
    DestroyIcon(Icon);
  }
}

// Counts the rows with at least one pixel of alpha above 128, so faint smoothed edges don't count
// as ink. A mask of no width or height gives 0.
int InkRows(const TAlphaMask& Mask) {
  int Rows = 0;
  for (int Y = 0; Y < Mask.Height; ++Y) {
    const auto* Row = Mask.Alpha.data() + static_cast<std::size_t>(Y) * Mask.Width;
    Rows += std::any_of(Row, Row + Mask.Width, [](std::uint8_t A) { return A > 128; });
  }
  return Rows;
}

TEST(Win32Text, ACellHeightIsTheLinesHeightAndACharacterHeightIsSmallerThanItsCell) {
  TWin32Text Text;
  for (std::int32_t Height : {8, 11, 13, 23, 24, 40}) {
    // A positive height means the whole cell. The caron, the descender and the accent make the ink
    // reach both high and low in it.
    const TAlphaMask Cell = Text.Render("Tahoma", Height, "ŽgÁ");
    EXPECT_EQ(Cell.Height, Height);
    EXPECT_EQ(Cell.Alpha.size(), static_cast<std::size_t>(Cell.Width) * Cell.Height);
    // Integer division: at height 11 more than 5 rows must have ink, so at least 6.
    EXPECT_GT(InkRows(Cell), Height / 2) << Height;
    // A negative height measures the characters without the cell's internal leading, so -11 must
    // give a mask taller than 11 rows.
    const TAlphaMask Characters = Text.Render("Tahoma", -Height, "ŽgÁ");
    EXPECT_GT(Characters.Height, Height) << Height;
  }
}

TEST(Win32Text, EmptyTextHasNoWidthAndAnUnknownFaceFallsBackToAnother) {
  TWin32Text Text;
  EXPECT_EQ(Text.Render("", -11, "").Width, 0);
  EXPECT_GT(InkRows(Text.Render("No Such Face At All", -11, "Znovu")), 4);
}

}  // namespace
