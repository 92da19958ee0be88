// Feeds arbitrary bytes to the bitmap loader: it must load a picture or refuse with its
// error, never crash or leak; a loaded picture must draw.
#include <cstddef>
#include <cstdint>
#include <span>

#include "Graphics.h"
#include "SysUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  TBitmap Picture;
  try {
    Picture.LoadFromBytes(std::span(Data, Size), "fuzz");
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  Picture.SetTransparent(true);
  TBitmap Target;
  Target.SetSize(16, 16);
  Target.Canvas().Draw(-3, -3, &Picture);
  Target.Canvas().Draw(8, 8, &Picture);
  return 0;
}
