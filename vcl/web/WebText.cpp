#include "WebText.h"

#include <emscripten.h>

#include <string>

#include "SysUtils.h"

namespace {

// Lays the line out on the text canvas (made on first use, offscreen) and writes its size in
// whole pixels to Size[0] and Size[1]; 0 when no canvas can be had. A positive Height is the
// line's cell: the font is sized so that its ascent and descent fill it.
// clang-format off
EM_JS(int, WebLayOutText, (const char* Face, int Height, const char* Text, int* Size), {
  var Self = Module['vclText'] = Module['vclText'] || {};
  if (!Self.Context) {
    var Canvas = typeof OffscreenCanvas != 'undefined' ? new OffscreenCanvas(1, 1)
               : typeof document != 'undefined' ? document.createElement('canvas') : null;
    Self.Context = Canvas ? Canvas.getContext('2d', {willReadFrequently: true}) : null;
    if (!Self.Context) {
      return 0;
    }
  }
  var Context = Self.Context;
  var Family = UTF8ToString(Face);
  Family = Family ? JSON.stringify(Family) + ', sans-serif' : 'sans-serif';
  // Browsers without the font's own box take the usual proportions.
  var Ascent = function(Metrics, Px) {
    return Metrics.fontBoundingBoxAscent != undefined ? Metrics.fontBoundingBoxAscent : 0.9 * Px;
  };
  var Cell = function(Metrics, Px) {
    return Metrics.fontBoundingBoxAscent != undefined
        ? Metrics.fontBoundingBoxAscent + Metrics.fontBoundingBoxDescent : 1.2 * Px;
  };
  var Px = Math.max(1, -Height);
  if (Height > 0) {
    Context.font = '100px ' + Family;
    Px = Height * 100 / Cell(Context.measureText('Ag'), 100);
  }
  Context.font = Px + 'px ' + Family;
  var Line = UTF8ToString(Text);
  var Metrics = Context.measureText(Line);
  Self.Layout = {Font: Context.font, Line: Line, Baseline: Math.round(Ascent(Metrics, Px))};
  var Right = Math.max(Metrics.width, Metrics.actualBoundingBoxRight || 0);
  HEAP32[Size >> 2] = Math.max(1, Math.ceil(Right));
  HEAP32[(Size >> 2) + 1] = Height > 0 ? Height : Math.max(1, Math.ceil(Cell(Metrics, Px)));
  return 1;
});

// Draws the line laid out last into a Width x Height canvas and copies its coverage to Alpha.
EM_JS(void, WebDrawText, (int Width, int Height, unsigned char* Alpha), {
  var Context = Module['vclText'].Context;
  var Layout = Module['vclText'].Layout;
  Context.canvas.width = Width;
  Context.canvas.height = Height;
  Context.font = Layout.Font;
  Context.fillStyle = '#fff';
  Context.textBaseline = 'alphabetic';
  Context.fillText(Layout.Line, 0, Layout.Baseline);
  var Pixels = Context.getImageData(0, 0, Width, Height).data;
  for (var I = 0, N = Width * Height; I < N; ++I) {
    HEAPU8[Alpha + I] = Pixels[4 * I + 3];
  }
});
// clang-format on

}  // namespace

TAlphaMask TWebText::Render(std::string_view Face, std::int32_t Height, std::string_view Text) {
  int Size[2] = {0, 0};
  if (!WebLayOutText(std::string(Face).c_str(), Height, std::string(Text).c_str(), Size)) {
    throw Exception("Text is drawn on a browser's canvas, and there is none here");
  }
  TAlphaMask Mask{Size[0], Size[1], {}};
  Mask.Alpha.resize(static_cast<std::size_t>(Mask.Width) * Mask.Height);
  WebDrawText(Mask.Width, Mask.Height, Mask.Alpha.data());
  return Mask;
}
