// A window's words as UI Automation serves them to screen readers: the window a fragment root
// whose help text is the state of the game, each control the focus can reach a button that
// Invoke acts on as Enter does, the latest message a text that is read out as it comes.
// Nothing is loaded or raised until assistive technology first asks the window for it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform.h"

// After the class library's headers, whose RGB the system's macro of that name would replace.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

struct TAutomationTree;

class TWin32Automation {
 public:
  // Act hands a request of assistive technology (Invoke or Focus, with the control's Id) to
  // the program; it is called from the window's own message, never within the system's call.
  // Scale is the window's scale now.
  using TAct = std::function<void(TPlatformEvent::TKind, const std::string&)>;
  TWin32Automation(TAct Act, std::function<int()> Scale);
  ~TWin32Automation();
  TWin32Automation(const TWin32Automation&) = delete;
  TWin32Automation& operator=(const TWin32Automation&) = delete;

  // Answers what UI Automation sends Window (WM_GETOBJECT, the requests it posted, WM_DESTROY):
  // true, with Result, when the message was answered here.
  bool Handles(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam, LRESULT& Result);
  // Takes the window's words now, raising the events that tell of what changed.
  void Describe(const TAccessibleView& View);

 private:
  TAct FAct;
  std::shared_ptr<TAutomationTree> FTree;  // shared with the providers the system holds
};
