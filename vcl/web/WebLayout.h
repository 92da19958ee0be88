// How big a window's canvas is in the page, and which client pixel each canvas pixel shows.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Pixels.h"

struct TWebLayout {
  int PixelsWide = 1;  // the canvas's own pixels
  int PixelsHigh = 1;
  double CssWidth = 0;  // its size in the page
  double CssHeight = 0;
  bool Smooth = false;  // fewer canvas pixels than screen pixels: the browser resamples it
  int Zoom = 1;         // screen pixels per canvas pixel each way: the browser repeats each
  friend bool operator==(const TWebLayout&, const TWebLayout&) = default;
};

// The layout of a ClientWidth x ClientHeight window on a screen of Ratio screen pixels per CSS
// pixel, in an area of the page of AreaWidth x AreaHeight CSS pixels: as large as the area
// allows, keeping the proportions. Each client pixel is a square of a whole number of screen
// pixels when that gives at least nine tenths of the largest size: the canvas then has the
// client's pixels and the browser repeats each that many times, as it does exactly at a whole
// factor, so that it copies that factor squared fewer pixels at each frame. Otherwise the canvas
// has one pixel per screen pixel, and the client pixels take one or the other of the two
// nearest whole widths. The canvas's size is a whole number of CSS pixels where the ratio
// allows: a whole factor that gives no such size gives one canvas pixel per screen pixel and
// a few screen pixels less. Where not even one screen pixel per client pixel fits, the canvas
// has the client's pixels and the browser shrinks it smoothly.
TWebLayout ChooseLayout(int ClientWidth, int ClientHeight, double Ratio, double AreaWidth,
                        double AreaHeight);

// The client column (or row) of Client that canvas column I of Count shows: the one under the
// middle of that canvas pixel; -1 before the canvas and Client after it.
int ClientAt(int I, int Count, int Client);
// The first canvas column (or row) of Count that shows client column X of Client or one after
// it; Count when none does.
int FirstShowing(int X, int Count, int Client);

// The canvas pixels that show the client rectangle Part of Frame, laid out by Layout: where
// they lie on the canvas, and their bytes R, G, B, A in their place in Whole, the whole
// canvas's pixels row by row (Layout.PixelsWide x Layout.PixelsHigh), the others untouched.
TRect CanvasPart(const TWebLayout& Layout, const TPixels& Frame, const TRect& Part);
void CanvasPixels(const TWebLayout& Layout, const TPixels& Frame, const TRect& Canvas,
                  std::span<std::uint32_t> Whole);
