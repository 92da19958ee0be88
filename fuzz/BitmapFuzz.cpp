// Feeds arbitrary bytes to the bitmap loader, BMP or packed: it must load a picture or refuse
// with its error, never crash or leak; a loaded picture must draw, and must come back from its
// packed form exactly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>

#include "Graphics.h"
#include "PackedPicture.h"
#include "SysUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  TBitmap Picture;
  try {
    Picture.LoadFromBytes(std::span(Data, Size), "fuzz");
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  const TPixels& Loaded = std::as_const(Picture).Pixels();
  const TPixels Repacked = UnpackPicture(PackPicture(Loaded));
  for (int Y = 0; Y < Repacked.Height(); ++Y) {
    for (int X = 0; X < Repacked.Width(); ++X) {
      if (Repacked.At(X, Y) != Loaded.At(X, Y)) {
        std::abort();
      }
    }
  }
  Picture.SetTransparent(true);
  TBitmap Target;
  Target.SetSize(16, 16);
  Target.Canvas().Draw(-3, -3, &Picture);
  Target.Canvas().Draw(8, 8, &Picture);
  return 0;
}
