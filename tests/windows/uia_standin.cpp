// A stand-in for the system's uiautomationcore.dll, put beside a game's exe (and preferred by
// Wine to its own): it records what the game's window raises and, given the window's provider
// by the game's answer to WM_GETOBJECT, plays the game through the provider alone, on the
// window's thread, as UI Automation calls a provider. Wine's own UI Automation cannot: it has
// no pattern providers (no Invoke) and no IUIAutomation.
//
// The play is read from the file named by UIA_PLAY (a Windows path): a line "scale N", then
// "click X Y" lines, client points at scale 1, each acted on by Invoke on the button whose
// rectangle holds the point, "invoke ID" lines, Invoke on the button of that automation id,
// and "wait" lines, each until the window next changes. Before the
// clicks the provider's tree is checked and the focus moved, by the provider's SetFocus and by Tab.
// What it saw goes, a line each, to UIA_LOG:
//   button ID NAME           each control at the start, in the tree's order
//   focus ID                 a focus event        invoked ID     an Invoke event
//   notification TEXT        a notification       live TEXT      a live region's change
//   state TEXT               the root's help text at the end
//   fail WHAT                a check that failed  done           all clicks made
// Built twice: with UiaRaiseNotificationEvent, and without it (WITHOUT_NOTIFICATION), as
// Windows before 10 1709 is.
#define WIN32_LEAN_AND_MEAN
#include <ole2.h>
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Win32UiaCore.h"

namespace {

constexpr UINT kTick = 50;         // ms between the player's looks at the window
constexpr ULONGLONG kQuiet = 400;  // ms without an event before the window counts as still

std::string Utf8(const wchar_t* Text, int Length = -1) {
  if (Text == nullptr) {
    return {};
  }
  const int Size = WideCharToMultiByte(CP_UTF8, 0, Text, Length, nullptr, 0, nullptr, nullptr);
  std::string Out(static_cast<std::size_t>(Size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, Text, Length, Out.data(), Size, nullptr, nullptr);
  if (Length < 0 && !Out.empty()) {
    Out.pop_back();
  }
  return Out;
}

template <typename TInterface>
TInterface* As(IUnknown* Object) {
  TInterface* Out = nullptr;
  if (Object == nullptr ||
      FAILED(Object->QueryInterface(__uuidof(TInterface), reinterpret_cast<void**>(&Out)))) {
    return nullptr;
  }
  return Out;
}

// A string property of a provider, empty when it has none.
std::string Text(IRawElementProviderSimple* Element, PROPERTYID Property) {
  VARIANT Value{};
  if (FAILED(Element->GetPropertyValue(Property, &Value)) || Value.vt != VT_BSTR) {
    return {};
  }
  std::string Out = Utf8(Value.bstrVal, static_cast<int>(SysStringLen(Value.bstrVal)));
  SysFreeString(Value.bstrVal);
  return Out;
}

int Number(IRawElementProviderSimple* Element, PROPERTYID Property) {
  VARIANT Value{};
  return SUCCEEDED(Element->GetPropertyValue(Property, &Value)) && Value.vt == VT_I4 ? Value.lVal
                                                                                     : -1;
}

struct TStep {
  enum { Click, Invoke, Wait } What;
  POINT Point;     // of a click
  std::string Id;  // of an invoke
};

struct TChild {
  std::string Id;
  std::string Name;
  int Type = 0;
  UiaRect Rect{};
};

class TPlayer {
 public:
  void Start(HWND Window, IRawElementProviderSimple* Provider) {
    FWindow = Window;
    FRoot = As<IRawElementProviderFragmentRoot>(Provider);
    wchar_t Path[MAX_PATH] = L"";
    GetEnvironmentVariableW(L"UIA_LOG", Path, MAX_PATH);
    FLog = _wfopen(Path, L"wb");
    GetEnvironmentVariableW(L"UIA_PLAY", Path, MAX_PATH);
    std::ifstream Play(Path);
    std::string Word;
    int X = 0, Y = 0;
    while (Play >> Word) {
      if (Word == "scale") {
        Play >> FScale;
      } else if (Word == "click" && Play >> X >> Y) {
        FSteps.push_back({TStep::Click, {X, Y}, {}});
      } else if (Word == "invoke" && Play >> Word) {
        FSteps.push_back({TStep::Invoke, {}, Word});
      } else if (Word == "wait") {
        FSteps.push_back({TStep::Wait, {}, {}});
      }
    }
    if (FRoot == nullptr || FLog == nullptr) {
      Fail("no fragment root or log");
      return;
    }
    SetTimer(nullptr, 0, kTick, [](HWND, UINT, UINT_PTR, DWORD) { Player().Tick(); });
  }

  void Event(IRawElementProviderSimple* Element, int Kind) {
    Changed();
    switch (Kind) {
      case kUiaFocusChangedEvent:
        FFocus = Text(Element, UIA_AutomationIdPropertyId);
        Write("focus " + FFocus);
        break;
      case kUiaInvokedEvent:
        Write("invoked " + Text(Element, UIA_AutomationIdPropertyId));
        break;
      case kUiaLiveRegionChangedEvent:
        if (Number(Element, UIA_LiveSettingPropertyId) != kUiaLiveAssertive) {
          Fail("a live region that is not assertive");
        }
        Write("live " + Text(Element, UIA_NamePropertyId));
        break;
      default:
        break;
    }
  }
  void Notification(BSTR Message) {
    Changed();
    Write("notification " + Utf8(Message, static_cast<int>(SysStringLen(Message))));
  }
  void Changed() {
    FLastEvent = GetTickCount64();
    ++FEvents;
  }

  static TPlayer& Player() {
    static TPlayer Only;
    return Only;
  }

 private:
  void Write(const std::string& Line) {
    if (FLog != nullptr) {
      std::fprintf(FLog, "%s\n", Line.c_str());
      std::fflush(FLog);
    }
  }
  void Fail(const std::string& What) { Write("fail " + What); }

  // Walks the root's children in order, each given to Stop until it says so: that child's
  // provider, held, or null after the last.
  template <typename TStop>
  IRawElementProviderFragment* Walk(TStop Stop) {
    auto* Root = As<IRawElementProviderFragment>(FRoot);
    IRawElementProviderFragment* Next = nullptr;
    Root->Navigate(NavigateDirection_FirstChild, &Next);
    Root->Release();
    while (Next != nullptr) {
      auto* Simple = As<IRawElementProviderSimple>(Next);
      TChild Child{Text(Simple, UIA_AutomationIdPropertyId), Text(Simple, UIA_NamePropertyId),
                   Number(Simple, UIA_ControlTypePropertyId)};
      Next->get_BoundingRectangle(&Child.Rect);
      Simple->Release();
      if (Stop(Child)) {
        return Next;
      }
      IRawElementProviderFragment* After = nullptr;
      Next->Navigate(NavigateDirection_NextSibling, &After);
      Next->Release();
      Next = After;
    }
    return nullptr;
  }

  std::vector<TChild> Children() {
    std::vector<TChild> Out;
    Walk([&](const TChild& Child) {
      Out.push_back(Child);
      return false;
    });
    return Out;
  }

  // The provider of the child whose Id is given.
  IRawElementProviderFragment* Find(const std::string& Id) {
    return Walk([&](const TChild& Child) { return Child.Id == Id; });
  }

  // The tree as a screen reader first sees it, and the focus moved by the provider and by Tab.
  void Look() {
    const std::vector<TChild> Now = Children();
    if (Now.size() < 3) {
      Fail("fewer than three children");
      return;
    }
    for (const TChild& Child : Now) {
      if (Child.Type != kUiaButtonControl || Child.Name.empty() || Child.Rect.width <= 0 ||
          Child.Rect.height <= 0) {
        Fail("an unnamed or empty child: " + Child.Id);
      }
      Write("button " + Child.Id + " " + Child.Name);
    }
    auto* Root = As<IRawElementProviderSimple>(FRoot);
    if (Text(Root, UIA_HelpTextPropertyId).empty() ||
        Text(Root, UIA_FullDescriptionPropertyId).empty()) {
      Fail("the root has no help text or description");
    }
    Root->Release();
    FFirstFocus = Now[1].Id;
    FSecondFocus = Now[2].Id;
    IRawElementProviderFragment* Second = Find(FFirstFocus);
    Second->SetFocus();
    Second->Release();
  }

  void Tick() {
    if (GetTickCount64() - FLastEvent < kQuiet || FStep < 0 || FEvents == FWaitingFrom) {
      return;
    }
    FWaitingFrom = -1;
    switch (FStep) {
      case 0:
        Look();
        break;
      case 1:
        if (FFocus != FFirstFocus) {
          Fail("SetFocus on " + FFirstFocus + " gave the focus to '" + FFocus + "'");
        }
        // Tab, as the keyboard gives it.
        PostMessageW(FWindow, WM_KEYDOWN, VK_TAB, 0);
        break;
      case 2:
        if (FFocus != FSecondFocus) {
          Fail("Tab after " + FFirstFocus + " gave the focus to '" + FFocus + "'");
        }
        CheckFocus();
        break;
      default:
        if (!Click()) {
          FStep = -1;
          return;
        }
        break;
    }
    ++FStep;
    FLastEvent = GetTickCount64();
  }

  void CheckFocus() {
    IRawElementProviderFragment* Focused = nullptr;
    FRoot->GetFocus(&Focused);
    auto* Simple = As<IRawElementProviderSimple>(Focused);
    if (Simple == nullptr || Text(Simple, UIA_AutomationIdPropertyId) != FSecondFocus) {
      Fail("the root's focus is not " + FSecondFocus);
    }
    if (Simple != nullptr) {
      Simple->Release();
      Focused->Release();
    }
  }

  // The next step: a click as Invoke on the button under it, or a wait for the window's next
  // change (a crossing's end); false after the last.
  bool Click() {
    const std::size_t Index = static_cast<std::size_t>(FStep - 3);
    if (Index >= FSteps.size()) {
      auto* Root = As<IRawElementProviderSimple>(FRoot);
      Write("state " + Text(Root, UIA_HelpTextPropertyId));
      Root->Release();
      Write("done");
      return false;
    }
    if (FSteps[Index].What == TStep::Wait) {
      FWaitingFrom = FEvents;
      return true;
    }
    if (FSteps[Index].What == TStep::Invoke) {
      IRawElementProviderFragment* Button = Find(FSteps[Index].Id);
      if (Button == nullptr) {
        Fail("no button " + FSteps[Index].Id);
        return false;
      }
      auto* Simple = As<IRawElementProviderSimple>(Button);
      Button->Release();
      return Invoke(Simple, FSteps[Index].Id);
    }
    const POINT Client = FSteps[Index].Point;
    POINT Point{Client.x * FScale, Client.y * FScale};
    ClientToScreen(FWindow, &Point);
    const double X = Point.x + 0.5, Y = Point.y + 0.5;
    std::optional<std::string> Under;
    for (const TChild& Child : Children()) {
      if (X >= Child.Rect.left && X < Child.Rect.left + Child.Rect.width && Y >= Child.Rect.top &&
          Y < Child.Rect.top + Child.Rect.height) {
        Under = Child.Id;
        break;
      }
    }
    std::ostringstream Where;
    Where << Client.x << " " << Client.y;
    if (!Under) {
      Fail("no button at " + Where.str());
      return false;
    }
    IRawElementProviderFragment* AtPoint = nullptr;
    FRoot->ElementProviderFromPoint(X, Y, &AtPoint);
    auto* Simple = As<IRawElementProviderSimple>(AtPoint);
    if (Simple == nullptr || Text(Simple, UIA_AutomationIdPropertyId) != *Under) {
      Fail("the element at " + Where.str() + " is not " + *Under);
    }
    if (AtPoint != nullptr) {
      AtPoint->Release();
    }
    return Invoke(Simple, *Under);
  }

  // Invoke on Element (which it releases), the button Id.
  bool Invoke(IRawElementProviderSimple* Element, const std::string& Id) {
    IUnknown* Pattern = nullptr;
    if (Element != nullptr) {
      Element->GetPatternProvider(UIA_InvokePatternId, &Pattern);
      Element->Release();
    }
    auto* Invoke = As<IUiaInvokeProvider>(Pattern);
    if (Invoke == nullptr || FAILED(Invoke->Invoke())) {
      Fail("no Invoke on " + Id);
      return false;
    }
    Invoke->Release();
    Pattern->Release();
    return true;
  }

  HWND FWindow = nullptr;
  IRawElementProviderFragmentRoot* FRoot = nullptr;  // held while the game runs
  FILE* FLog = nullptr;
  int FScale = 1;
  std::vector<TStep> FSteps;
  int FStep = 0;
  ULONGLONG FLastEvent = 0;
  long FEvents = 0;
  long FWaitingFrom = -1;  // while waiting for a change: the count of events when it began
  std::string FFocus;      // the control of the latest focus event
  std::string FFirstFocus;
  std::string FSecondFocus;
};

}  // namespace

extern "C" {

__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND Window, WPARAM, LPARAM, IRawElementProviderSimple* Root) {
  static bool Started = false;
  if (Root != nullptr && !Started) {
    Started = true;
    TPlayer::Player().Start(Window, Root);
  }
  return Root != nullptr ? 1 : 0;
}

__declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple** Out) {
  *Out = nullptr;
  return S_OK;
}

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening() {
  return TRUE;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationEvent(IRawElementProviderSimple* Element, int Event) {
  TPlayer::Player().Event(Element, Event);
  return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple*, int, VARIANT, VARIANT) {
  TPlayer::Player().Changed();
  return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseStructureChangedEvent(IRawElementProviderSimple*, int, int*, int) {
  TPlayer::Player().Changed();
  return S_OK;
}

#ifndef WITHOUT_NOTIFICATION
__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple*, int, int, BSTR Message, BSTR) {
  TPlayer::Player().Notification(Message);
  return S_OK;
}
#endif
}
