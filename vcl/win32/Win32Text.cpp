#include "Win32Text.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <string>

#include "SysUtils.h"
#include "Win32Strings.h"

class TWin32Text::TFace {
 public:
  TFace(std::string_view Name, std::int32_t Height) : FHeight(Height) {
    // GDI reads a font's height as the class library does: above 0 the cell, below 0 the
    // characters. "MS Shell Dlg 2" is the system's own sans-serif dialog face.
    const std::wstring Face = Name.empty() ? L"MS Shell Dlg 2" : Widen(Name);
    FFont = CreateFontW(FHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                        DEFAULT_PITCH | FF_SWISS, Face.c_str());
    FDC = CreateCompatibleDC(nullptr);
    if (FFont == nullptr || FDC == nullptr) {
      Free();
      throw Exception("Cannot open font '" + std::string(Name.empty() ? "MS Shell Dlg 2" : Name) +
                      "'");
    }
    SelectObject(FDC, FFont);
    SetTextColor(FDC, RGB(255, 255, 255));
    SetBkMode(FDC, TRANSPARENT);
    SetTextAlign(FDC, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  }
  ~TFace() { Free(); }
  TFace(const TFace&) = delete;
  TFace& operator=(const TFace&) = delete;

  TAlphaMask Render(std::string_view Text) const {
    const std::wstring Wide = Widen(Text);
    SIZE Extent{};
    if (!GetTextExtentPoint32W(FDC, Wide.c_str(), static_cast<int>(Wide.size()), &Extent)) {
      throw Exception("Cannot measure text");
    }
    // A font asked for by its cell gets a line of exactly that cell, whatever height the face
    // that the system substitutes rounds to.
    TAlphaMask Mask{
        static_cast<int>(Extent.cx), FHeight > 0 ? FHeight : static_cast<int>(Extent.cy), {}};
    if (Mask.Width <= 0 || Mask.Height <= 0) {
      return {0, std::max(0, Mask.Height), {}};
    }
    BITMAPINFO Info{};
    Info.bmiHeader.biSize = sizeof Info.bmiHeader;
    Info.bmiHeader.biWidth = Mask.Width;
    Info.bmiHeader.biHeight = -Mask.Height;  // rows from the top
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    Info.bmiHeader.biCompression = BI_RGB;
    void* Bits = nullptr;
    HBITMAP Target = CreateDIBSection(FDC, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    if (Target == nullptr) {
      throw Exception("Cannot render text: no memory for its picture");
    }
    HGDIOBJ Before = SelectObject(FDC, Target);
    // A fresh DIB section is all zeros: black, nothing covered.
    TextOutW(FDC, 0, 0, Wide.c_str(), static_cast<int>(Wide.size()));
    GdiFlush();
    const auto* Pixels = static_cast<const std::uint32_t*>(Bits);
    Mask.Alpha.resize(static_cast<std::size_t>(Mask.Width) * Mask.Height);
    for (std::size_t I = 0; I < Mask.Alpha.size(); ++I) {
      // Sub-pixel smoothing tints the channels apart; their mean is the coverage.
      const std::uint32_t P = Pixels[I];
      Mask.Alpha[I] =
          static_cast<std::uint8_t>(((P >> 16 & 0xFF) + (P >> 8 & 0xFF) + (P & 0xFF)) / 3);
    }
    SelectObject(FDC, Before);
    DeleteObject(Target);
    return Mask;
  }

 private:
  void Free() {
    if (FDC != nullptr) {
      DeleteDC(FDC);
    }
    if (FFont != nullptr) {
      DeleteObject(FFont);
    }
  }

  std::int32_t FHeight;
  HFONT FFont = nullptr;
  HDC FDC = nullptr;
};

TWin32Text::TWin32Text() = default;

TWin32Text::~TWin32Text() = default;

TAlphaMask TWin32Text::Render(std::string_view Face, std::int32_t Height, std::string_view Text) {
  return FFaces.Open(Face, Height).Render(Text);
}
