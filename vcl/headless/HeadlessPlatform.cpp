#include "HeadlessPlatform.h"

#include "Diagnostics.h"

void THeadlessWindow::SetClientSize(int Width, int Height) {
  if (Width != FShown.Width() || Height != FShown.Height()) {
    FShown = TPixels(Width, Height);
  }
}

void THeadlessWindow::Put(const TPixels& Pixels, int X, int Y) {
  DrawPixels(Pixels, FShown, FShown.Bounds(), X, Y, std::nullopt);
  FPut.push_back(Intersection({X, Y, Pixels.Width(), Pixels.Height()}, FShown.Bounds()));
}

void THeadlessWindow::Present() {
  FPlatform.FLastPresented = std::move(FPut);
  FPut.clear();
}

THeadlessPlatform::THeadlessPlatform(TEventSink& Sink, std::unique_ptr<TTextRasteriser> Text)
    : FSink(Sink), FText(std::move(Text)) {}

std::unique_ptr<TPlatformWindow> THeadlessPlatform::OpenWindow(const TWindowSpec& Wanted) {
  return std::make_unique<THeadlessWindow>(*this, Wanted.ClientWidth, Wanted.ClientHeight);
}

bool THeadlessPlatform::Run(TEventSink&) {
  return false;
}

void THeadlessPlatform::ShowError(const std::string& Message, TPlatformWindow*) {
  Diagnose("error: " + Message);
  FShownErrors.push_back(Message);
}

TTextRasteriser& THeadlessPlatform::Text() {
  if (!FText) {
    FText = CreateNativeText();
  }
  return *FText;
}
