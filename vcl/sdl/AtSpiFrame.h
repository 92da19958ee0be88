// A window in the accessibility tree: its frame, named after its title; inside it the board,
// a panel named and described by the window's view; on the board a push button for each
// control the keyboard can reach, and a notification that shows the latest message. Each
// answer is worked out from the last view; each new view tells assistive technology what
// changed.
#pragma once

#include <string>
#include <string_view>

#include "AtSpiObject.h"
#include "Platform.h"

struct SDL_Window;
class TAtSpiBridge;

class TAtSpiFrame {
 public:
  // The frame of Owner, shown by Handle at Scale screen pixels per pixel of the program's.
  TAtSpiFrame(TAtSpiBridge& Bridge, TPlatformWindow& Owner, SDL_Window* Handle, int Scale);
  ~TAtSpiFrame();
  TAtSpiFrame(const TAtSpiFrame&) = delete;
  TAtSpiFrame& operator=(const TAtSpiFrame&) = delete;

  const std::string& Path() const { return FPath; }
  // The object at Path, if it is this frame's: the frame itself or one inside it.
  std::optional<TAtSpiObject> Find(std::string_view Path) const;
  // Does what Enter does on the control at Path, or gives it the focus; false when Path names
  // no control.
  bool Invoke(std::string_view Path);
  bool Focus(std::string_view Path);

  void Describe(const TAccessibleView& View);
  void Retitle(const std::string& Title);
  // The window got (or lost) the keyboard.
  void Activate(bool Active);

 private:
  TRect Client() const;
  TAtSpiObject Frame() const;
  TAtSpiObject Board() const;
  TAtSpiObject Message() const;
  TAtSpiObject Control(std::size_t Index) const;
  std::string ControlPath(const std::string& Id) const;
  // The index in the view of the control at Path; -1 for none.
  int ControlAt(std::string_view Path) const;
  bool Deliver(TPlatformEvent::TKind Kind, std::string_view Path);
  void EmitChanges(const TAccessibleView& Old);

  TAtSpiBridge& FBridge;
  TPlatformWindow& FOwner;
  SDL_Window* FHandle;
  int FScale;
  std::string FPath;
  std::string FTitle;
  TAccessibleView FView;
};
