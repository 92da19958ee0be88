// The platform of the headless mode: windows that exist only as their pixels, a virtual clock
// that tests move, and errors recorded instead of shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform.h"

// Nothing to show on: the window keeps what it was given, for tests to compare with what the
// form composes.
class THeadlessPlatform;

class THeadlessWindow : public TPlatformWindow {
 public:
  THeadlessWindow(THeadlessPlatform& Platform, int ClientWidth, int ClientHeight)
      : FPlatform(Platform), FShown(ClientWidth, ClientHeight) {}

  void SetTitle(const std::string&) override {}
  void SetClientSize(int Width, int Height) override;
  void Show() override {}
  void Hide() override {}
  void Put(const TPixels& Pixels, int X, int Y) override;
  void Present() override;

  // The pixels of every rectangle presented so far, the rest black.
  const TPixels& Shown() const { return FShown; }

 private:
  THeadlessPlatform& FPlatform;
  TPixels FShown;
  std::vector<TRect> FPut;  // since the last presentation
};

class THeadlessPlatform : public TPlatform {
 public:
  // Sink is the program this platform runs, which takes what the tests play as a backend's
  // loop would give it; Text draws the headless mode's text, the system's own when none is given.
  explicit THeadlessPlatform(TEventSink& Sink, std::unique_ptr<TTextRasteriser> Text = nullptr);

  std::unique_ptr<TPlatformWindow> OpenWindow(const TWindowSpec& Wanted) override;
  // The test drives the loop: this returns at once.
  bool Run(TEventSink& Sink) override;
  std::uint64_t NowMs() const override { return FNow; }
  void ShowError(const std::string& Message, TPlatformWindow* Parent) override;
  TTextRasteriser& Text() override;

  TEventSink& Sink() const { return FSink; }
  void SetNow(std::uint64_t Now) { FNow = Now; }
  const std::vector<std::string>& ShownErrors() const { return FShownErrors; }
  // The rectangles that the last presentation to any window put on its screen, as they were
  // put.
  const std::vector<TRect>& LastPresented() const { return FLastPresented; }

 private:
  friend class THeadlessWindow;

  TEventSink& FSink;
  std::uint64_t FNow = 0;
  std::vector<TRect> FLastPresented;
  std::vector<std::string> FShownErrors;
  std::unique_ptr<TTextRasteriser> FText;  // made on first use when not given
};
