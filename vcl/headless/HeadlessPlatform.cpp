#include "HeadlessPlatform.h"

#include <iostream>

// Nothing to show on: the form keeps the pixels, and tests read them from there.
class THeadlessWindow : public TPlatformWindow {
 public:
  explicit THeadlessWindow(THeadlessPlatform& Platform) : FPlatform(Platform) {}

  void SetTitle(const std::string&) override {}
  void SetClientSize(int, int) override {}
  void Show() override {}
  void Hide() override {}
  void Present(const TPixels&, std::span<const TRect> Changed) override {
    FPlatform.FLastPresented.assign(Changed.begin(), Changed.end());
  }

 private:
  THeadlessPlatform& FPlatform;
};

THeadlessPlatform::THeadlessPlatform(std::unique_ptr<TTextRasteriser> Text)
    : FText(std::move(Text)) {}

std::unique_ptr<TPlatformWindow> THeadlessPlatform::OpenWindow(const TWindowSpec&) {
  return std::make_unique<THeadlessWindow>(*this);
}

bool THeadlessPlatform::Run(TEventSink&) {
  return false;
}

void THeadlessPlatform::ShowError(const std::string& Message, TPlatformWindow*) {
  std::cerr << "error: " << Message << '\n';
  FShownErrors.push_back(Message);
}

TTextRasteriser& THeadlessPlatform::Text() {
  if (!FText) {
    FText = CreateNativeText();
  }
  return *FText;
}
