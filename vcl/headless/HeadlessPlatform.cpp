#include "HeadlessPlatform.h"

#include "Diagnostics.h"

void THeadlessWindow::Present(const TPixels& Frame, std::span<const TRect> Changed) {
  if (FShown.Width() != Frame.Width() || FShown.Height() != Frame.Height()) {
    FShown = TPixels(Frame.Width(), Frame.Height());
  }
  for (const TRect& Part : Changed) {
    DrawPixels(Frame, FShown, Part, 0, 0, std::nullopt);
  }
  FPlatform.FLastPresented.assign(Changed.begin(), Changed.end());
}

THeadlessPlatform::THeadlessPlatform(std::unique_ptr<TTextRasteriser> Text)
    : FText(std::move(Text)) {}

std::unique_ptr<TPlatformWindow> THeadlessPlatform::OpenWindow(const TWindowSpec&) {
  return std::make_unique<THeadlessWindow>(*this);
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
