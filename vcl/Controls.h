// Controls: rectangles on a form that draw themselves and take clicks.
#pragma once

#include "Classes.h"
#include "Pixels.h"

// What a control tells its form: that a part of the window, in client coordinates, must be
// composed again.
class TControlHost {
 public:
  virtual void Invalidate(const TRect& Part) = 0;

 protected:
  ~TControlHost() = default;
};

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* Owner);

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool Visible() const { return FVisible; }
  void SetLeft(int Value);
  void SetTop(int Value);
  void SetWidth(int Value);
  void SetHeight(int Value);
  void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  bool Contains(int X, int Y) const {
    return X >= FLeft && Y >= FTop && X - FLeft < FWidth && Y - FTop < FHeight;
  }

  TRect BoundsRect() const { return {FLeft, FTop, FWidth, FHeight}; }

  // Draws the control onto a part of its form's client area: Target, whose top-left pixel is
  // the client point Origin.
  virtual void PaintTo(TPixels& Target, TPoint Origin) const = 0;

  TNotifyEvent OnClick;

 protected:
  // The control's pixels must be composed again: all of them, or those of Part (in client
  // coordinates).
  void Invalidate() { Invalidate(BoundsRect()); }
  void Invalidate(const TRect& Part);

 private:
  TControlHost* FHost;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  bool FVisible = true;
};
