// Forms, the application object and its message loop.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Accessible.h"
#include "Classes.h"
#include "Controls.h"
#include "ExtCtrls.h"
#include "Focus.h"
#include "Graphics.h"
#include "Pixels.h"
#include "Platform.h"

class TFormBindings;
class THeadlessPlatform;
class TPlatform;
class TPlatformWindow;
class TTextRasteriser;
struct TPlatformEvent;

enum TCloseAction { caNone, caHide };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
// Sets Handled when the handler took the key.
using TKeyEvent = std::function<void(TObject* Sender, const TKeyStroke& Stroke, bool& Handled)>;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

// A top-level window. Its controls are the components it owns, listed in creation order, which
// is also their stacking order: each lies above those created before it.
class TForm : public TComponent, public TControlHost {
 public:
  explicit TForm(TComponent* Owner);
  ~TForm() override;

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value);
  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  void SetLeft(int Value) { FLeft = Value; }
  void SetTop(int Value) { FTop = Value; }
  int ClientWidth() const { return FClientWidth; }
  int ClientHeight() const { return FClientHeight; }
  void SetClientWidth(int Value);
  void SetClientHeight(int Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle Value) { FBorderStyle = Value; }
  TFont Font;
  // The window's icon; owned.
  void SetIcon(std::unique_ptr<TBitmap> Icon) { FIcon = std::move(Icon); }
  const TBitmap* Icon() const { return FIcon.get(); }

  TNotifyEvent OnActivate;
  TCloseEvent OnClose;
  // Keys the form does not take itself (see KeyDown).
  TKeyEvent OnKeyDown;
  // The user's press, key or assistive technology's action, before the form handles it; the
  // clicks a program makes with ClickControl do not come here.
  TNotifyEvent OnInput;

  // Shows the window, making the platform's window the first time.
  void Show();
  // Asks the form to close: OnClose may keep it open by setting Action to caNone. Closing the
  // main form ends the application's loop.
  void Close();
  bool Showing() const { return FShowing; }

  // The whole client area, or its Part, must be composed again.
  void Invalidate() { Invalidate({0, 0, FClientWidth, FClientHeight}); }
  void Invalidate(const TRect& Part) override;
  // The window's pixels on the screen were lost: all of them are to be presented again.
  void Expose();
  bool NeedsComposing() const { return FDirty; }

  // Paints the part of the client area that Target holds, its top-left pixel at the client
  // point Origin: the background colour, then each visible control in order.
  void Compose(TPixels& Target, TPoint Origin = {});
  // The control that a press at client point (X, Y) reaches: the visible one listed last
  // whose rectangle holds the point, or none.
  TControl* ControlAt(int X, int Y) const;
  // A left button pressed and released over the same control clicks it.
  // A press also takes the keyboard focus away.
  void MouseDown(int X, int Y);
  void MouseUp(int X, int Y);

  // A key: Tab and Shift+Tab step the focus through the controls that a click could reach now,
  // in reading order, and the arrows move it to the nearest one that way; Enter, or Space while
  // a control has the focus, clicks the focused control. Other keys go to OnKeyDown, and those
  // it leaves, Escape and Ctrl+Q, close the form.
  void KeyDown(const TKeyStroke& Stroke);
  // The control with the keyboard focus, outlined on the client area; none after a press.
  TControl* Focused();
  // Gives the keyboard focus to Control, as the focus keys would, when the keyboard can reach
  // it now; otherwise nothing changes. Returns whether Control has the focus.
  bool SetFocus(TControl* Control);
  // Assistive technology's focus and action on the control named Id (its component name):
  // the focus moves there, and InvokeControl then does what Enter does. A name that the
  // keyboard cannot reach now does nothing.
  bool FocusControl(const std::string& Id);
  void InvokeControl(const std::string& Id);
  // A press and release at the point where a press reaches Control; nothing when none does.
  void ClickControl(TControl* Control);
  // The point where a press reaches Control: its centre when that is not covered, otherwise
  // its first uncovered point in reading order; none when hidden, covered or off the client
  // area.
  std::optional<TPoint> ClickablePoint(const TControl* Control) const;
  // The client area composed afresh into a bitmap, and one pixel of it (clNone outside).
  std::unique_ptr<TBitmap> ClientImage();
  TColor ClientPixel(int X, int Y);

  // The words a form gives of itself to assistive technology, not owned (usually the form
  // itself); none: the caption and the controls' component names.
  void SetAccessibleDescription(const TAccessibleDescription* Description) {
    FAccessibleDescription = Description;
  }
  // The window in words as it stands now.
  TAccessibleView AccessibleView();
  // Gives the window the words, when they changed and the window passes them on.
  void Describe();

  // Offers Stroke also as a button with the words Label where the window's system shows such
  // buttons (a page, whose phone may have no keyboard); before the window is first shown.
  void AddCommand(std::string Label, const TKeyStroke& Stroke) {
    FCommands.push_back({std::move(Label), Stroke});
  }

  TPlatformWindow* Window() const { return FWindow.get(); }
  // Composes the parts of the client area that were invalidated (all, after an exposure) and
  // puts them on the window, then its words when they changed.
  void Present();

 protected:
  // Builds the form's controls from the window description held as a text resource.
  void ReadDescription(std::string_view ResourceName, const TFormBindings& Bindings);

 private:
  void PresentPixels();
  // Tells OnInput of the user's input.
  void Input();
  // Composes Part of the client area and puts it into the window, a strip at a time.
  void PutPart(const TRect& Part);
  // The controls with a click handler that a press can reach now, in reading order.
  TFocus::TTargets FocusTargets() const;
  // Where the outline of the focused control lies; empty when no control has the focus.
  TRect FocusOutline();
  void PaintFocus(TPixels& Target, TPoint Origin);

  std::string FCaption;
  int FLeft = 0;
  int FTop = 0;
  int FClientWidth = 0;
  int FClientHeight = 0;
  TColor FColor = clBtnFace;
  TFormBorderStyle FBorderStyle = bsSizeable;
  std::unique_ptr<TBitmap> FIcon;
  bool FShowing = false;
  bool FDirty = true;
  bool FExposed = true;
  TRegion FInvalid;  // what is to be composed again
  TControl* FPressed = nullptr;
  TFocus FFocus;
  TRect FShownOutline;  // the focus outline in what the window was last given
  const TAccessibleDescription* FAccessibleDescription = nullptr;
  TAccessibleView FDescribed;  // the words the window was last given
  bool FWasDescribed = false;
  std::vector<TWindowCommand> FCommands;
  std::unique_ptr<TPlatformWindow> FWindow;
};

// The program: its forms, its timers, the platform it runs on and its loop. The first form
// created is the main form; closing it ends the loop.
class TApplication : public TComponent, private TEventSink {
 public:
  TApplication();
  ~TApplication() override;

  // Prepares the real mode: windows on the system's display, its clock. When the display
  // cannot be opened, says why on stderr and makes the program end with status 1.
  void Initialize();
  // Prepares the headless mode for tests: no display, a virtual clock at 0, text drawn by
  // Text (the system's text when none is given); any forms of an earlier run are freed first.
  // HeadlessDriver's functions then play the user and the clock.
  void InitializeHeadless(std::unique_ptr<TTextRasteriser> Text = nullptr);
  // The platform while it is the headless one; none in the real mode.
  THeadlessPlatform* Headless() const { return FHeadless; }
  TPlatform& Platform() const { return *FPlatform; }

  template <class T>
  void CreateForm(T*& Reference);
  TForm* MainForm() const { return FMainForm; }

  // Shows the main form, activates it and runs the platform's loop until the form closes; then
  // frees the forms and lets the platform go. In the headless mode it returns once the form
  // is activated, and the test drives the rest.
  void Run();
  void Terminate() { FTerminated = true; }
  bool Terminated() const { return FTerminated; }
  // 0, or 1 when the display or the main form could not be made.
  int ExitCode() const { return FExitCode; }

  // Shows an error in the platform's error box (recorded when headless); the loop goes on.
  void ShowException(const std::exception& Error);
  // Runs an event handler, showing whatever error escapes it.
  template <class F>
  void Protect(F&& Handler);

  std::uint64_t NowMs() const;
  void AddTimer(TTimer* Timer);
  void RemoveTimer(TTimer* Timer);

  // Runs Form's activation handler, as the loop does when it first shows the form.
  void Activate(TForm* Form);

 private:
  // What the platform's loop, or HeadlessDriver for the tests, calls.
  void Deliver(const TPlatformEvent& Event) override;
  // When the earliest running timer falls due, on the platform's clock; none when no timer
  // runs.
  std::optional<std::uint64_t> NextDeadline() const override;
  void Update() override;
  bool Finished() const override { return FTerminated; }
  // Runs every timer that is due now, each at most once.
  void FireDueTimers();

  // Frees the forms, then the platform, leaving the headless mode's in its place.
  void Shutdown();
  std::vector<TForm*> Forms() const;

  std::unique_ptr<TPlatform> FPlatform;
  THeadlessPlatform* FHeadless = nullptr;  // FPlatform, while it is the headless one
  bool FTerminated = false;
  int FExitCode = 0;
  TForm* FMainForm = nullptr;
  std::vector<TTimer*> FTimers;  // not owned; each timer adds and removes itself
};

extern TApplication Application;

template <class F>
void TApplication::Protect(F&& Handler) {
  try {
    Handler();
  } catch (const std::exception& Error) {
    ShowException(Error);
  }
}

template <class T>
void TApplication::CreateForm(T*& Reference) {
  Protect([&] {
    T* Form = CreateComponent<T>();
    Reference = Form;
    if (FMainForm == nullptr) {
      FMainForm = Form;
    }
  });
  if (FMainForm == nullptr) {
    FExitCode = 1;
    FTerminated = true;
  }
}
