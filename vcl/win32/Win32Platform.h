// The Windows platform: top-level windows painted from a DIB section, the thread's message
// queue waited on with the next timer's deadline, GDI text and message boxes.
#pragma once

#include "Platform.h"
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

 private:
  TWin32Text FText;
  TEventSink* FSink = nullptr;  // not owned; the sink of the loop that runs now
};
