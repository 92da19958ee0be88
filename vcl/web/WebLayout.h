// How big a window's canvas is in the page: its pixels and its size in CSS pixels.
#pragma once

struct TWebLayout {
  int Scale = 1;        // canvas pixels per client pixel
  double CssWidth = 0;  // the canvas's size in the page
  double CssHeight = 0;
  bool Smooth = false;  // shrunk below one screen pixel per client pixel, so resampled
};

// The layout of a ClientWidth x ClientHeight window on a screen of Ratio screen pixels per CSS
// pixel, in an area of the page of AreaWidth x AreaHeight CSS pixels. The scale is the whole
// part of Ratio, or the largest whole factor that fits the area, so that each client pixel is
// a square of whole screen pixels; when not even one screen pixel per client pixel fits, the
// canvas keeps the scale of the screen and is shrunk to fit, keeping its proportions.
TWebLayout ChooseLayout(int ClientWidth, int ClientHeight, double Ratio, double AreaWidth,
                        double AreaHeight);
