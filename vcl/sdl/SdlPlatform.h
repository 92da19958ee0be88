// The desktop platform on SDL2: windows with a software surface, SDL's event queue and clock.
#pragma once

#include "AtSpiBridge.h"
#include "Platform.h"
#include "SdlText.h"

class TSdlPlatform : public TPlatform {
 public:
  // Opens the display; raises Exception when it cannot.
  TSdlPlatform();
  ~TSdlPlatform() override;
  TSdlPlatform(const TSdlPlatform&) = delete;
  TSdlPlatform& operator=(const TSdlPlatform&) = delete;

  std::unique_ptr<TPlatformWindow> OpenWindow(const TWindowSpec& Wanted) override;
  bool Run(TEventSink& Sink) override;
  std::uint64_t NowMs() const override;
  void ShowError(const std::string& Message, TPlatformWindow* Parent) override;
  TTextRasteriser& Text() override { return FText; }

 private:
  void Dispatch(TEventSink& Sink, const union SDL_Event& Event);

  TSdlText FText;
  std::unique_ptr<TAtSpiBridge> FBridge;  // none without the accessibility bus
};
