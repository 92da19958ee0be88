/*
 * Presents one window as a small tree of accessible objects: the frame, the board in it, and on
 * the board the controls followed by the message. Lookups build each object afresh from the last
 * view and the window's present state in SDL, so nothing built is kept between questions. Describe
 * replaces the view and emits the differences from the one before, with paths made by the same
 * ControlPath that lookups compare against. Requests go the other way: a path is turned back into
 * a control's Id and handed to the bridge as a platform event.
 */
#include "AtSpiFrame.h"

#include <SDL.h>

#include <utility>

#include "AtSpiBridge.h"

namespace {

// A component name as an element of an object path, which takes letters, digits and '_'
// only: every other byte, and '_' itself, as '_' and two hex digits.
std::string PathElement(const std::string& Id) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string Element;
  for (const char C : Id) {
    const auto Byte = static_cast<unsigned char>(C);
    if ((Byte >= 'a' && Byte <= 'z') || (Byte >= 'A' && Byte <= 'Z') ||
        (Byte >= '0' && Byte <= '9')) {
      Element += C;
    } else {
      // The high four bits come first: "a_b" becomes "a_5fb", since '_' is 0x5f. Escaping '_' as
      // well keeps different Ids from ending up as the same element.
      Element += {'_', kHex[Byte >> 4], kHex[Byte & 15]};
    }
  }
  return Element;
}

int IndexOf(const TAccessibleView& View, const std::string& Id) {
  for (std::size_t I = 0; I < View.Controls.size(); ++I) {
    if (View.Controls[I].Id == Id) {
      return static_cast<int>(I);
    }
  }
  return -1;
}

// A negative Focused means no focus and gives an empty string; any other value must be a valid
// index into Controls.
std::string FocusedId(const TAccessibleView& View) {
  return View.Focused >= 0 ? View.Controls[static_cast<std::size_t>(View.Focused)].Id : "";
}

// The one is widened before the shift because the state set has 64 bits.
constexpr std::uint64_t Bit(int State) {
  return std::uint64_t{1} << State;
}

}  // namespace

TAtSpiFrame::TAtSpiFrame(TAtSpiBridge& Bridge, TPlatformWindow& Owner, SDL_Window* Handle,
                         int Scale)
    : FBridge(Bridge),
      FOwner(Owner),
      FHandle(Handle),
      FScale(Scale),
      FPath(std::string(AtSpi::PathPrefix) + "/w" + std::to_string(SDL_GetWindowID(Handle))),
      FTitle(SDL_GetWindowTitle(Handle)) {
  // Comes last, when the path and title that the bridge may ask for are set.
  FBridge.Add(*this);
}

// The bridge holds plain pointers to its frames, so this one must be taken out before it ends, and
// the bridge must outlive it.
TAtSpiFrame::~TAtSpiFrame() {
  FBridge.Remove(*this);
}

std::optional<TAtSpiObject> TAtSpiFrame::Find(std::string_view Path) const {
  if (Path == FPath) {
    return Frame();
  }
  // The slash matters: without it the frame ".../w1" would also claim the paths of ".../w12".
  if (!Path.starts_with(FPath + "/")) {
    return std::nullopt;
  }
  const std::string_view Rest = Path.substr(FPath.size() + 1);
  if (Rest == "board") {
    return Board();
  }
  if (Rest == "message") {
    return Message();
  }
  // Controls lie under "/c/", so one whose Id is "board" or "message" cannot be mistaken for the
  // fixed objects above.
  const int Index = ControlAt(Path);
  if (Index < 0) {
    return std::nullopt;
  }
  return Control(static_cast<std::size_t>(Index));
}

bool TAtSpiFrame::Invoke(std::string_view Path) {
  return Deliver(TPlatformEvent::Invoke, Path);
}

bool TAtSpiFrame::Focus(std::string_view Path) {
  return Deliver(TPlatformEvent::Focus, Path);
}

bool TAtSpiFrame::Deliver(TPlatformEvent::TKind Kind, std::string_view Path) {
  const int Index = ControlAt(Path);
  if (Index < 0) {
    return false;
  }
  TPlatformEvent Out;
  Out.Kind = Kind;
  Out.Window = &FOwner;
  Out.Control = FView.Controls[static_cast<std::size_t>(Index)].Id;
  // The result is the bridge's, so a path that names a control still gives false outside Process.
  return FBridge.Deliver(Out);
}

void TAtSpiFrame::Describe(const TAccessibleView& View) {
  // The new view is in place before anything is emitted, because EmitChanges compares Old with
  // FView.
  const TAccessibleView Old = std::exchange(FView, View);
  EmitChanges(Old);
  FBridge.Flush();
}

void TAtSpiFrame::Retitle(const std::string& Title) {
  FTitle = Title;
  FBridge.Emit(FPath, "Object", "PropertyChange", "accessible-name", 0, Title);
  FBridge.Flush();
}

void TAtSpiFrame::Activate(bool Active) {
  FBridge.Emit(FPath, "Object", "StateChanged", "active", Active ? 1 : 0, 0);
  FBridge.Emit(FPath, "Window", Active ? "Activate" : "Deactivate", "", 0, FTitle);
  FBridge.Flush();
}

// Removals first, from the last, then additions from the first, so that the index each event
// carries is right for the list as the events before it left it.
void TAtSpiFrame::EmitChanges(const TAccessibleView& Old) {
  const std::string BoardPath = FPath + "/board";
  const std::string MessagePath = FPath + "/message";
  if (Old.Name != FView.Name) {
    FBridge.Emit(BoardPath, "Object", "PropertyChange", "accessible-name", 0, FView.Name);
  }
  if (Old.State != FView.State) {
    FBridge.Emit(BoardPath, "Object", "PropertyChange", "accessible-description", 0, FView.State);
  }
  // Controls are matched by Id. From A, B, C to A, X, C, B is removed at 1, leaving A, C, and then
  // X is added at 1. A control that only changes its place causes no event.
  for (std::size_t I = Old.Controls.size(); I-- > 0;) {
    if (IndexOf(FView, Old.Controls[I].Id) < 0) {
      FBridge.Emit(BoardPath, "Object", "ChildrenChanged", "remove", static_cast<int>(I),
                   TAtSpiBridge::TObjectPath{ControlPath(Old.Controls[I].Id)});
    }
  }
  for (std::size_t I = 0; I < FView.Controls.size(); ++I) {
    const TAccessibleControl& Now = FView.Controls[I];
    const int Before = IndexOf(Old, Now.Id);
    if (Before < 0) {
      FBridge.Emit(BoardPath, "Object", "ChildrenChanged", "add", static_cast<int>(I),
                   TAtSpiBridge::TObjectPath{ControlPath(Now.Id)});
    } else if (Old.Controls[static_cast<std::size_t>(Before)].Name != Now.Name) {
      FBridge.Emit(ControlPath(Now.Id), "Object", "PropertyChange", "accessible-name", 0, Now.Name);
    }
  }
  // A message is read out as it comes: as a notification that shows (what screen readers
  // present of a window that cannot take the focus) and as an announcement.
  if (Old.Message != FView.Message) {
    // Only a changed text gets here, so the same message twice running is announced once. An
    // emptied message stops showing and is not announced.
    FBridge.Emit(MessagePath, "Object", "PropertyChange", "accessible-name", 0, FView.Message);
    FBridge.Emit(MessagePath, "Object", "StateChanged", "showing", FView.Message.empty() ? 0 : 1,
                 0);
    if (!FView.Message.empty()) {
      constexpr std::int32_t kPolite = 1;
      FBridge.Emit(BoardPath, "Object", "Announcement", "", kPolite, FView.Message);
    }
  }
  const std::string Was = FocusedId(Old);
  const std::string Is = FocusedId(FView);
  if (Was != Is) {
    // A control that has left the view gets no loss of focus: its removal was already told above.
    if (!Was.empty() && IndexOf(FView, Was) >= 0) {
      FBridge.Emit(ControlPath(Was), "Object", "StateChanged", "focused", 0, 0);
    }
    if (!Is.empty()) {
      FBridge.Emit(ControlPath(Is), "Object", "StateChanged", "focused", 1, 0);
      FBridge.Emit(ControlPath(Is), "Focus", "Focus", "", 0, 0);
    }
  }
}

TRect TAtSpiFrame::Client() const {
  TRect Client;
  SDL_GetWindowPosition(FHandle, &Client.X, &Client.Y);
  SDL_GetWindowSize(FHandle, &Client.Width, &Client.Height);
  return Client;
}

TAtSpiObject TAtSpiFrame::Frame() const {
  TAtSpiObject Object;
  Object.Name = FTitle;
  Object.Role = AtSpi::RoleFrame;
  Object.Parent = AtSpi::RootPath;
  Object.Children = {FPath + "/board"};
  const Uint32 Flags = SDL_GetWindowFlags(FHandle);
  // A minimized window counts as neither visible nor showing, and the objects inside take that
  // over.
  const bool Shown = (Flags & SDL_WINDOW_SHOWN) != 0 && (Flags & SDL_WINDOW_MINIMIZED) == 0;
  Object.States = Bit(AtSpi::StateEnabled) | Bit(AtSpi::StateSensitive) |
                  (Shown ? Bit(AtSpi::StateVisible) | Bit(AtSpi::StateShowing) : 0) |
                  ((Flags & SDL_WINDOW_INPUT_FOCUS) != 0 ? Bit(AtSpi::StateActive) : 0);
  Object.Extents = Client();
  Object.Window = *Object.Extents;
  return Object;
}

TAtSpiObject TAtSpiFrame::Board() const {
  // Starting from the frame's object passes on its states, extents and window rectangle; Message
  // and Control start from the board's in turn.
  TAtSpiObject Object = Frame();
  Object.Name = FView.Name;
  Object.Description = FView.State;
  Object.Role = AtSpi::RolePanel;
  Object.Parent = FPath;
  Object.Children.clear();
  for (const TAccessibleControl& Each : FView.Controls) {
    Object.Children.push_back(ControlPath(Each.Id));
  }
  Object.Children.push_back(FPath + "/message");
  // Only the frame can be active; clearing the bit here also keeps it from the message and the
  // controls.
  Object.States &= ~Bit(AtSpi::StateActive);
  return Object;
}

TAtSpiObject TAtSpiFrame::Message() const {
  TAtSpiObject Object = Board();
  Object.Name = FView.Message;
  Object.Description.clear();
  Object.Role = AtSpi::RoleNotification;
  Object.Parent = FPath + "/board";
  Object.Children.clear();
  // The message is the board's last child: after three controls, at 0 to 2, its index is 3.
  Object.IndexInParent = static_cast<int>(FView.Controls.size());
  if (FView.Message.empty()) {
    Object.States &= ~(Bit(AtSpi::StateVisible) | Bit(AtSpi::StateShowing));
  }
  Object.Live = true;
  return Object;
}

TAtSpiObject TAtSpiFrame::Control(std::size_t Index) const {
  const TAccessibleControl& Shown = FView.Controls[Index];
  TAtSpiObject Object = Board();
  Object.Name = Shown.Name;
  Object.Description.clear();
  Object.Id = Shown.Id;
  Object.Role = AtSpi::RolePushButton;
  Object.Parent = FPath + "/board";
  Object.Children.clear();
  Object.IndexInParent = static_cast<int>(Index);
  // With no focus Focused is negative and equals no index, so no control is marked.
  Object.States |= Bit(AtSpi::StateFocusable) |
                   (static_cast<int>(Index) == FView.Focused ? Bit(AtSpi::StateFocused) : 0);
  // Bounds are in the program's pixels, from the window's corner: at scale 2, an X of 10 in a
  // window at 100 lies at 120 on the screen.
  Object.Extents = ScaledUp(Shown.Bounds, FScale) + TPoint{Object.Window.X, Object.Window.Y};
  Object.Clickable = true;
  return Object;
}

std::string TAtSpiFrame::ControlPath(const std::string& Id) const {
  return FPath + "/c/" + PathElement(Id);
}

// Encodes each Id and compares whole paths, so a path is never decoded. If Ids repeat, the first
// control is found.
int TAtSpiFrame::ControlAt(std::string_view Path) const {
  for (std::size_t I = 0; I < FView.Controls.size(); ++I) {
    if (Path == ControlPath(FView.Controls[I].Id)) {
      return static_cast<int>(I);
    }
  }
  return -1;
}
