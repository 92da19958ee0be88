// The browser's platform on emscripten: windows as canvases in the page, the page's input,
// timeouts and clock. The loop is the browser's own: the platform answers its callbacks and
// keeps one timeout for the sink's next deadline, so that an idle page runs no code at all.
// The page's script names what the platform builds in the page: Module.page holds the element
// the windows go in, the classes and ids of their parts, and the error box's words.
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
  // Each window is known to the platform while it exists.
  void Add(TWebWindow* Window);
  void Remove(TWebWindow* Window);
  const std::vector<TWebWindow*>& Windows() const { return FWindows; }
  // The sink's timers fall due: update it.
  void TimeoutFired();

 private:
  // Updates the sink; then lays out again the windows whose words took another room in the
  // page, and shows them whole when that changed their canvas.
  void Update();
  // Asks for one timeout at the sink's next deadline, or none; once the sink is finished,
  // takes nothing more from the page.
  void AfterUpdate();

  TEventSink* FSink = nullptr;        // not owned: the application whose loop this is
  std::vector<TWebWindow*> FWindows;  // not owned; each window adds and removes itself
  int FNextWindowId = 1;
  long FTimeout = 0;  // the page's id of the timeout asked for, 0 for none
  bool FEnded = false;
  TWebText FText;
};
