#include "Win32Automation.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <utility>

#include "Win32Strings.h"
#include "Win32UiaCore.h"

// What the providers of one window read: the window's words as last described, and where the
// requests of assistive technology go. Outlives the window while the system holds providers,
// which then answer that their element is gone. The system may call the providers on a thread
// of its own (Wine does), so each reads and writes under Lock, which is never held while the
// system is called: its call may wait for that thread.
struct TAutomationTree {
  std::recursive_mutex Lock;
  HWND Window = nullptr;  // null until the system first asks, and once the window is gone
  UINT Request = 0;       // the message a provider posts the window for each request
  std::function<int()> Scale;
  std::optional<TUiaCore> Core;
  TAccessibleView View;
  std::map<std::string, int> Numbers;  // each control's part of its runtime id, for good
  std::deque<std::pair<TPlatformEvent::TKind, std::string>> Requests;

  bool Gone() const { return Window == nullptr; }
  int Number(const std::string& Id) {
    return Numbers.try_emplace(Id, Numbers.size() + 1).first->second;
  }
  // The index of the control Id in the view, or -1.
  int IndexOf(const std::string& Id) const {
    for (std::size_t I = 0; I < View.Controls.size(); ++I) {
      if (View.Controls[I].Id == Id) {
        return static_cast<int>(I);
      }
    }
    return -1;
  }
  // How many elements the root holds: the controls, then the message while there is one.
  int Children() const {
    return static_cast<int>(View.Controls.size()) + (View.Message.empty() ? 0 : 1);
  }
  void Post(TPlatformEvent::TKind Kind, const std::string& Id) {
    Requests.emplace_back(Kind, Id);
    PostMessageW(Window, Request, 0, 0);
  }
  std::unique_lock<std::recursive_mutex> Hold() { return std::unique_lock(Lock); }
  void SetWindow(HWND To) {
    const auto Held = Hold();
    Window = To;
  }
  BSTR String(const std::string& Text) const { return Core->AllocString(Widen(Text).c_str()); }
  // Rect, in client coordinates at scale 1, on the screen.
  UiaRect OnScreen(const TRect& Rect) const {
    const int By = Scale();
    POINT Origin{Rect.X * By, Rect.Y * By};
    ClientToScreen(Window, &Origin);
    return {static_cast<double>(Origin.x), static_cast<double>(Origin.y),
            static_cast<double>(Rect.Width * By), static_cast<double>(Rect.Height * By)};
  }
};

namespace {

using TTree = std::shared_ptr<TAutomationTree>;

// The reference count of a COM object that deletes itself.
class TCounted {
 protected:
  virtual ~TCounted() = default;
  ULONG Add() { return ++FCount; }
  ULONG Drop() {
    const ULONG Left = --FCount;
    if (Left == 0) {
      delete this;
    }
    return Left;
  }

 private:
  std::atomic<ULONG> FCount{1};
};

template <typename TInterface>
HRESULT Give(TInterface* Object, void** Out) {
  Object->AddRef();
  *Out = Object;
  return S_OK;
}

void SetBool(VARIANT* Out, bool Value) {
  Out->vt = VT_BOOL;
  Out->boolVal = Value ? VARIANT_TRUE : VARIANT_FALSE;
}
void SetInt(VARIANT* Out, int Value) {
  Out->vt = VT_I4;
  Out->lVal = Value;
}
void SetString(const TAutomationTree& Tree, VARIANT* Out, const std::string& Text) {
  Out->vt = VT_BSTR;
  Out->bstrVal = Tree.String(Text);
}

IRawElementProviderFragment* ChildAt(const TTree& Tree, int Position);

// The window: the root of its fragments, hosted by the window's own provider, which gives its
// title as its name.
class TRootProvider final : public IRawElementProviderSimple,
                            public IRawElementProviderFragment,
                            public IRawElementProviderFragmentRoot,
                            private TCounted {
 public:
  explicit TRootProvider(TTree Tree) : FTree(std::move(Tree)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Id, void** Out) override {
    if (Id == __uuidof(IUnknown) || Id == __uuidof(IRawElementProviderSimple)) {
      return Give(static_cast<IRawElementProviderSimple*>(this), Out);
    }
    if (Id == __uuidof(IRawElementProviderFragment)) {
      return Give(static_cast<IRawElementProviderFragment*>(this), Out);
    }
    if (Id == __uuidof(IRawElementProviderFragmentRoot)) {
      return Give(static_cast<IRawElementProviderFragmentRoot*>(this), Out);
    }
    *Out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return Add(); }
  ULONG STDMETHODCALLTYPE Release() override { return Drop(); }

  HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* Out) override {
    *Out = ProviderOptions_ServerSideProvider;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** Out) override {
    *Out = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID Property, VARIANT* Out) override {
    Out->vt = VT_EMPTY;
    const auto Held = FTree->Hold();
    if (FTree->Gone()) {
      return kUiaElementNotAvailable;
    }
    switch (Property) {
      case UIA_HelpTextPropertyId:
        SetString(*FTree, Out, FTree->View.State);
        break;
      case UIA_FullDescriptionPropertyId:
        SetString(*FTree, Out, FTree->View.Name);
        break;
      default:
        break;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** Out) override {
    *Out = nullptr;
    auto Held = FTree->Hold();
    HWND Window = FTree->Window;
    Held.unlock();
    return Window == nullptr ? kUiaElementNotAvailable
                             : FTree->Core->HostProviderFromHwnd(Window, Out);
  }

  HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection Direction,
                                     IRawElementProviderFragment** Out) override {
    *Out = nullptr;
    const auto Held = FTree->Hold();
    if (FTree->Gone()) {
      return kUiaElementNotAvailable;
    }
    if (Direction == NavigateDirection_FirstChild) {
      *Out = ChildAt(FTree, 0);
    } else if (Direction == NavigateDirection_LastChild) {
      *Out = ChildAt(FTree, FTree->Children() - 1);
    }
    return S_OK;
  }
  // The window's own runtime id, which the system gives from its handle.
  HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** Out) override {
    *Out = nullptr;
    return S_OK;
  }
  // The window's own rectangle, which the system gives from its handle.
  HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* Out) override {
    *Out = {};
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** Out) override {
    *Out = nullptr;
    return S_OK;
  }
  // From any thread: the window of the system's focus.
  HRESULT STDMETHODCALLTYPE SetFocus() override {
    const auto Held = FTree->Hold();
    if (FTree->Gone()) {
      return kUiaElementNotAvailable;
    }
    SetForegroundWindow(FTree->Window);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** Out) override {
    return Give(static_cast<IRawElementProviderFragmentRoot*>(this), reinterpret_cast<void**>(Out));
  }

  // Screen coordinates: the control there, or the window itself.
  HRESULT STDMETHODCALLTYPE ElementProviderFromPoint(double X, double Y,
                                                     IRawElementProviderFragment** Out) override {
    *Out = nullptr;
    const auto Held = FTree->Hold();
    if (FTree->Gone()) {
      return kUiaElementNotAvailable;
    }
    const auto& Controls = FTree->View.Controls;
    for (std::size_t I = 0; I < Controls.size(); ++I) {
      const UiaRect Rect = FTree->OnScreen(Controls[I].Bounds);
      if (X >= Rect.left && X < Rect.left + Rect.width && Y >= Rect.top &&
          Y < Rect.top + Rect.height) {
        *Out = ChildAt(FTree, static_cast<int>(I));
        return S_OK;
      }
    }
    return Give(static_cast<IRawElementProviderFragment*>(this), reinterpret_cast<void**>(Out));
  }
  HRESULT STDMETHODCALLTYPE GetFocus(IRawElementProviderFragment** Out) override {
    *Out = nullptr;
    const auto Held = FTree->Hold();
    if (FTree->Gone()) {
      return kUiaElementNotAvailable;
    }
    if (FTree->View.Focused >= 0) {
      *Out = ChildAt(FTree, FTree->View.Focused);
    }
    return S_OK;
  }

 private:
  TTree FTree;
};

// One child of the root: a control by its Id, a button that Invoke acts on; or, with no Id,
// the latest message, a text read out as it comes.
class TElementProvider final : public IRawElementProviderSimple,
                               public IRawElementProviderFragment,
                               public IUiaInvokeProvider,
                               private TCounted {
 public:
  TElementProvider(TTree Tree, std::optional<std::string> Control)
      : FTree(std::move(Tree)), FControl(std::move(Control)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Id, void** Out) override {
    if (Id == __uuidof(IUnknown) || Id == __uuidof(IRawElementProviderSimple)) {
      return Give(static_cast<IRawElementProviderSimple*>(this), Out);
    }
    if (Id == __uuidof(IRawElementProviderFragment)) {
      return Give(static_cast<IRawElementProviderFragment*>(this), Out);
    }
    if (Id == __uuidof(IUiaInvokeProvider) && FControl) {
      return Give(static_cast<IUiaInvokeProvider*>(this), Out);
    }
    *Out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return Add(); }
  ULONG STDMETHODCALLTYPE Release() override { return Drop(); }

  HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* Out) override {
    *Out = ProviderOptions_ServerSideProvider;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID Pattern, IUnknown** Out) override {
    *Out = nullptr;
    if (Pattern == UIA_InvokePatternId && FControl) {
      return Give(static_cast<IUiaInvokeProvider*>(this), reinterpret_cast<void**>(Out));
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID Property, VARIANT* Out) override {
    Out->vt = VT_EMPTY;
    const auto Held = FTree->Hold();
    const int Index = Position();
    if (Index < 0) {
      return kUiaElementNotAvailable;
    }
    const TAccessibleView& View = FTree->View;
    if (!FControl) {
      switch (Property) {
        case UIA_ControlTypePropertyId:
          SetInt(Out, kUiaTextControl);
          break;
        case UIA_NamePropertyId:
          SetString(*FTree, Out, View.Message);
          break;
        case UIA_LiveSettingPropertyId:
          SetInt(Out, kUiaLiveAssertive);
          break;
        case UIA_AutomationIdPropertyId:
          SetString(*FTree, Out, "message");
          break;
        default:
          break;
      }
      return S_OK;
    }
    switch (Property) {
      case UIA_ControlTypePropertyId:
        SetInt(Out, kUiaButtonControl);
        break;
      case UIA_NamePropertyId:
        SetString(*FTree, Out, View.Controls[Index].Name);
        break;
      case UIA_AutomationIdPropertyId:
        SetString(*FTree, Out, *FControl);
        break;
      case UIA_HasKeyboardFocusPropertyId:
        SetBool(Out, Index == View.Focused && GetForegroundWindow() == FTree->Window);
        break;
      case UIA_IsKeyboardFocusablePropertyId:
      case UIA_IsEnabledPropertyId:
      case UIA_IsInvokePatternAvailablePropertyId:
        SetBool(Out, true);
        break;
      default:
        break;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** Out) override {
    *Out = nullptr;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection Direction,
                                     IRawElementProviderFragment** Out) override {
    *Out = nullptr;
    const auto Held = FTree->Hold();
    const int Index = Position();
    if (Index < 0) {
      return kUiaElementNotAvailable;
    }
    switch (Direction) {
      case NavigateDirection_Parent:
        *Out = new TRootProvider(FTree);
        break;
      case NavigateDirection_NextSibling:
        *Out = ChildAt(FTree, Index + 1);
        break;
      case NavigateDirection_PreviousSibling:
        *Out = ChildAt(FTree, Index - 1);
        break;
      default:
        break;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** Out) override {
    *Out = nullptr;
    const auto Held = FTree->Hold();
    if (Position() < 0) {
      return kUiaElementNotAvailable;
    }
    // The message's number is 0; the controls' count from 1.
    int Id[] = {kUiaAppendRuntimeId, FControl ? FTree->Number(*FControl) : 0};
    *Out = FTree->Core->CreateVector(VT_I4, 0, 2);
    if (*Out == nullptr) {
      return E_OUTOFMEMORY;
    }
    for (LONG I = 0; I < 2; ++I) {
      FTree->Core->PutElement(*Out, &I, &Id[I]);
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* Out) override {
    *Out = {};
    const auto Held = FTree->Hold();
    const int Index = Position();
    if (Index < 0) {
      return kUiaElementNotAvailable;
    }
    if (FControl) {
      *Out = FTree->OnScreen(FTree->View.Controls[Index].Bounds);
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** Out) override {
    *Out = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetFocus() override {
    const auto Held = FTree->Hold();
    if (Position() < 0) {
      return kUiaElementNotAvailable;
    }
    if (FControl) {
      FTree->Post(TPlatformEvent::Focus, *FControl);
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** Out) override {
    *Out = nullptr;
    const auto Held = FTree->Hold();
    if (Position() < 0) {
      return kUiaElementNotAvailable;
    }
    *Out = new TRootProvider(FTree);
    return S_OK;
  }

  // Acts later, from the window's own message: UI Automation's call must not wait for what
  // the program does.
  HRESULT STDMETHODCALLTYPE Invoke() override {
    auto Held = FTree->Hold();
    if (Position() < 0) {
      return kUiaElementNotAvailable;
    }
    FTree->Post(TPlatformEvent::Invoke, *FControl);
    Held.unlock();
    if (FTree->Core->ClientsAreListening()) {
      FTree->Core->RaiseAutomationEvent(this, kUiaInvokedEvent);
    }
    return S_OK;
  }

 private:
  // Where the element is among the root's children now, or -1 once it is gone.
  int Position() const {
    if (FTree->Gone()) {
      return -1;
    }
    if (FControl) {
      return FTree->IndexOf(*FControl);
    }
    return FTree->View.Message.empty() ? -1 : static_cast<int>(FTree->View.Controls.size());
  }

  TTree FTree;
  std::optional<std::string> FControl;
};

IRawElementProviderFragment* ChildAt(const TTree& Tree, int Position) {
  const int Controls = static_cast<int>(Tree->View.Controls.size());
  if (Position < 0 || Position >= Tree->Children()) {
    return nullptr;
  }
  return new TElementProvider(
      Tree, Position < Controls ? std::optional(Tree->View.Controls[Position].Id) : std::nullopt);
}

IRawElementProviderSimple* ElementOf(const TTree& Tree, int Position) {
  IRawElementProviderFragment* Fragment = ChildAt(Tree, Position);
  IRawElementProviderSimple* Simple = nullptr;
  Fragment->QueryInterface(__uuidof(IRawElementProviderSimple), reinterpret_cast<void**>(&Simple));
  Fragment->Release();
  return Simple;
}

}  // namespace

TWin32Automation::TWin32Automation(TAct Act, std::function<int()> Scale)
    : FAct(std::move(Act)), FTree(std::make_shared<TAutomationTree>()) {
  FTree->Request = RegisterWindowMessageW(L"TWin32Automation.Request");
  FTree->Scale = std::move(Scale);
}

TWin32Automation::~TWin32Automation() {
  FTree->SetWindow(nullptr);
}

bool TWin32Automation::Handles(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam,
                               LRESULT& Result) {
  if (Message == WM_GETOBJECT && static_cast<LONG>(LParam) == kUiaRootObject) {
    // Loaded here on the window's thread, before any provider exists, and kept.
    if (!FTree->Core) {
      FTree->Core = TUiaCore::Load();
      if (!FTree->Core) {
        return false;
      }
    }
    FTree->SetWindow(Window);
    auto* Root = new TRootProvider(FTree);
    Result = FTree->Core->ReturnRawElementProvider(Window, WParam, LParam, Root);
    Root->Release();
    return true;
  }
  if (Message == FTree->Request && FTree->Request != 0) {
    // Each request as the window's other events, taken off first: acting may describe anew.
    for (;;) {
      auto Held = FTree->Hold();
      if (FTree->Requests.empty()) {
        break;
      }
      auto [Kind, Id] = std::move(FTree->Requests.front());
      FTree->Requests.pop_front();
      Held.unlock();
      FAct(Kind, Id);
    }
    Result = 0;
    return true;
  }
  if (Message == WM_DESTROY && FTree->Core) {
    // The system lets go of the window's providers, which answer from now on that it is gone.
    FTree->Core->ReturnRawElementProvider(Window, 0, 0, nullptr);
    FTree->SetWindow(nullptr);
  }
  return false;
}

// One thing to tell the system, about the element of Provider (held until told).
struct TAutomationEvent {
  IRawElementProviderSimple* Provider;
  enum { Structure, Property, Event, Notification } What;
  int Id = 0;       // the property or the event
  std::string Old;  // the property's text before
  std::string New;  // the property's text now, or the notification's
};

void TWin32Automation::Describe(const TAccessibleView& View) {
  if (!FTree->Core || !FTree->Core->ClientsAreListening()) {
    const auto Held = FTree->Hold();
    FTree->View = View;
    return;
  }
  // What changed, worked out under the lock; told to the system after.
  std::vector<TAutomationEvent> Events;
  {
    const auto Held = FTree->Hold();
    const TAccessibleView Before = std::exchange(FTree->View, View);
    if (FTree->Gone()) {
      return;
    }
    const bool SameControls =
        Before.Controls.size() == View.Controls.size() &&
        std::equal(View.Controls.begin(), View.Controls.end(), Before.Controls.begin(),
                   [](const auto& A, const auto& B) { return A.Id == B.Id; });
    auto Root = [&] { return static_cast<IRawElementProviderSimple*>(new TRootProvider(FTree)); };
    if (!SameControls || Before.Message.empty() != View.Message.empty()) {
      Events.push_back({Root(), TAutomationEvent::Structure, 0, {}, {}});
    }
    for (std::size_t I = 0; SameControls && I < View.Controls.size(); ++I) {
      if (View.Controls[I].Name != Before.Controls[I].Name) {
        Events.push_back({ElementOf(FTree, static_cast<int>(I)), TAutomationEvent::Property,
                          UIA_NamePropertyId, Before.Controls[I].Name, View.Controls[I].Name});
      }
    }
    if (View.State != Before.State) {
      Events.push_back(
          {Root(), TAutomationEvent::Property, UIA_HelpTextPropertyId, Before.State, View.State});
    }
    if (View.Focused >= 0 && (View.Focused != Before.Focused || !SameControls)) {
      Events.push_back(
          {ElementOf(FTree, View.Focused), TAutomationEvent::Event, kUiaFocusChangedEvent, {}, {}});
    }
    if (!View.Message.empty() && View.Message != Before.Message) {
      if (FTree->Core->RaiseNotificationEvent != nullptr) {
        Events.push_back({Root(), TAutomationEvent::Notification, 0, {}, View.Message});
      } else {
        Events.push_back({ElementOf(FTree, static_cast<int>(View.Controls.size())),
                          TAutomationEvent::Event,
                          kUiaLiveRegionChangedEvent,
                          {},
                          {}});
      }
    }
  }
  const TUiaCore& Core = *FTree->Core;
  for (TAutomationEvent& Event : Events) {
    switch (Event.What) {
      case TAutomationEvent::Structure:
        Core.RaiseStructureChangedEvent(Event.Provider, kUiaChildrenInvalidated, nullptr, 0);
        break;
      case TAutomationEvent::Property: {
        VARIANT From{}, To{};
        SetString(*FTree, &From, Event.Old);
        SetString(*FTree, &To, Event.New);
        Core.RaisePropertyChangedEvent(Event.Provider, Event.Id, From, To);
        Core.FreeString(From.bstrVal);
        Core.FreeString(To.bstrVal);
        break;
      }
      case TAutomationEvent::Event:
        Core.RaiseAutomationEvent(Event.Provider, Event.Id);
        break;
      case TAutomationEvent::Notification: {
        BSTR Text = FTree->String(Event.New);
        BSTR Activity = FTree->String("message");
        Core.RaiseNotificationEvent(Event.Provider, kUiaActionCompleted, kUiaImportantMostRecent,
                                    Text, Activity);
        Core.FreeString(Text);
        Core.FreeString(Activity);
        break;
      }
    }
    Event.Provider->Release();
  }
}
