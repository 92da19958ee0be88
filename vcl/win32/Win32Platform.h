// The Windows platform: top-level windows painted from a DIB section, the thread's message
// queue waited on, the next deadline as a timer of the system's, GDI text and message boxes.
#pragma once

#include "Platform.h"
#include "Win32Dpi.h"
#include "Win32Text.h"

class TWin32Platform : public TPlatform {
 public:
  TWin32Platform();
  ~TWin32Platform() override;
  TWin32Platform(const TWin32Platform&) = delete;
  TWin32Platform& operator=(const TWin32Platform&) = delete;

  std::unique_ptr<TPlatformWindow> OpenWindow(const TWindowSpec& Wanted) override;
  bool Run(TEventSink& Sink) override;
  std::uint64_t NowMs() const override;
  void ShowError(const std::string& Message, TPlatformWindow* Parent) override;
  TTextRasteriser& Text() override { return FText; }

  // Called by the windows' message handler: hands Event to the loop's sink, if a loop runs.
  void Deliver(const TPlatformEvent& Event);
  // Called by the loop and the timer: fires what is due, presents, and sets the timer for the
  // next deadline; nothing while no loop runs or within an update.
  void Update();
  const TWin32Dpi& Dpi() const { return FDpi; }

 private:
  TWin32Text FText;
  TWin32Dpi FDpi;
  HWND FClock = nullptr;        // receives the timer
  HANDLE FRunning = nullptr;    // the mutex that says the program runs
  TEventSink* FSink = nullptr;  // not owned; the sink of the loop that runs now
  bool FUpdating = false;
};
