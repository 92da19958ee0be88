// The browser's platform on emscripten: windows as canvases in the page, the page's input,
// timeouts and clock. The loop is the browser's own: the platform answers its callbacks and
// keeps one timeout for the sink's next deadline, so that an idle page runs no code at all.
#pragma once

#include <vector>

#include "Platform.h"
#include "WebText.h"

class TWebWindow;

class TWebPlatform : public TPlatform {
 public:
  TWebPlatform();
  ~TWebPlatform() override;
  TWebPlatform(const TWebPlatform&) = delete;
  TWebPlatform& operator=(const TWebPlatform&) = delete;

  std::unique_ptr<TPlatformWindow> OpenWindow(const TWindowSpec& Wanted) override;
  // Updates the sink and returns false: the page's callbacks go on from here.
  bool Run(TEventSink& Sink) override;
  std::uint64_t NowMs() const override;
  void ShowError(const std::string& Message, TPlatformWindow* Parent) override;
  TTextRasteriser& Text() override { return FText; }

  // What the page told a window: delivered, then the sink updated and the timeout renewed.
  void Deliver(const TPlatformEvent& Event);
  // The window the next release goes to, wherever it happens, as a desktop captures the mouse.
  void Capture(TWebWindow* Window) { FCaptured = Window; }
  TWebWindow* Captured() const { return FCaptured; }
  // The window that takes the keys: the one last shown or pressed.
  void Activate(TWebWindow* Window) { FActive = Window; }
  TWebWindow* Active() const { return FActive; }
  // Each window is known to the platform while it exists.
  void Add(TWebWindow* Window);
  void Remove(TWebWindow* Window);
  const std::vector<TWebWindow*>& Windows() const { return FWindows; }
  // The sink's timers fall due: update it.
  void TimeoutFired();

 private:
  // Asks for one timeout at the sink's next deadline, or none; once the sink is finished,
  // stops listening to the page and says on it that the game has ended.
  void AfterUpdate();

  TEventSink* FSink = nullptr;        // not owned: the application whose loop this is
  std::vector<TWebWindow*> FWindows;  // not owned; each window adds and removes itself
  TWebWindow* FCaptured = nullptr;
  TWebWindow* FActive = nullptr;
  int FNextWindowId = 1;
  long FTimeout = 0;  // the page's id of the timeout asked for, 0 for none
  bool FEnded = false;
  TWebText FText;
};
