// The floor of the web measurements: a bare page on the HTML5 interface that the games'
// backend uses, linked as the games are: a canvas of the board's size filled once, and filled
// whole again in the other of two colours on each click.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 634;
constexpr int kHeight = 448;

// clang-format off
EM_JS(void, FloorPut, (const void* Rgba, int Width, int Height), {
  var Canvas = document.querySelector('canvas');
  var Bytes = new Uint8ClampedArray(HEAPU8.buffer, Rgba, Width * Height * 4);
  Canvas.getContext('2d').putImageData(new ImageData(Bytes, Width, Height), 0, 0);
});
// clang-format on

std::vector<std::uint32_t> Pixels(static_cast<std::size_t>(kWidth) * kHeight);
bool Other = false;

void Fill() {
  // Bytes R, G, B, A in memory.
  const std::uint32_t Colour = Other ? 0xFF5AA0DCu : 0xFFDCA05Au;
  for (std::uint32_t& Pixel : Pixels) {
    Pixel = Colour;
  }
  FloorPut(Pixels.data(), kWidth, kHeight);
}

EM_BOOL OnRelease(int, const EmscriptenMouseEvent* Event, void*) {
  if (Event->button == 0) {
    Other = !Other;
    Fill();
  }
  return EM_FALSE;
}

}  // namespace

int main() {
  Fill();
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, false, OnRelease);
  return 0;
}
