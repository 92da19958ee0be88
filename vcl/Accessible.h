// What a form tells assistive technology about itself in words: the board's name, what a click
// on each control that the keyboard can reach does, the state of the game and its latest
// message. The words are the program's own; the class library passes them on to the window.
#pragma once

#include <string>
#include <vector>

#include "Geometry.h"

class TControl;

// Given by a form that can be described; each answer says how things stand now.
class TAccessibleDescription {
 public:
  // The name of the client area as a whole.
  virtual std::string BoardName() const = 0;
  // What a click on Control does now.
  virtual std::string ControlName(const TControl& Control) const = 0;
  // A short text of how things stand.
  virtual std::string StateText() const = 0;
  // The verdict or outcome to be read out as it comes; empty while there is none.
  virtual std::string MessageText() const = 0;

 protected:
  ~TAccessibleDescription() = default;
};

// One control the focus can reach: its component name, unique on the form, its words and
// where it lies, in client coordinates at scale 1 (clipped to the client area), which each
// window scales as it scales its pixels.
struct TAccessibleControl {
  std::string Id;
  std::string Name;
  TRect Bounds;
  friend bool operator==(const TAccessibleControl&, const TAccessibleControl&) = default;
};

// What a window holds, as a window gives it to assistive technology.
struct TAccessibleView {
  std::string Name;
  std::string State;
  std::string Message;
  std::vector<TAccessibleControl> Controls;  // in the order the focus steps through them
  int Focused = -1;                          // the index in Controls of the focused one
  friend bool operator==(const TAccessibleView&, const TAccessibleView&) = default;
};
