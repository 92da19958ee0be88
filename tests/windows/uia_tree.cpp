// Reads the class library's window as a screen reader would, from another process, through the
// system's own UI Automation (its flat client functions: Wine 8 has no IUIAutomation, and
// gives no bounding rectangles) and prints what it found, in UTF-8:
//   help TEXT              the window's help text
//   description TEXT       its full description
//   TYPE ID FOCUSED NAME   each child: control type, automation id, 1 if it has the keyboard
//                          focus (else 0), name
// Fails when the window or the system's UI Automation cannot be had.
// Usage: uia_tree
#define WIN32_LEAN_AND_MEAN
#include <ole2.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

using THandle = void*;  // HUIANODE
// The structures that UiaNavigate takes, as Microsoft's documentation gives them.
struct TCondition {
  int Type;  // ConditionType_True: 0
};
struct TCacheRequest {
  TCondition* View;
  int Scope;  // TreeScope_Element: 1
  int* Properties;
  int PropertyCount;
  int* Patterns;
  int PatternCount;
  int Mode;  // AutomationElementMode_Full: 1
};

struct TClient {
  HRESULT(WINAPI* FromHandle)(HWND, THandle*);
  HRESULT(WINAPI* Property)(THandle, int, VARIANT*);
  HRESULT(WINAPI* Navigate)(THandle, int, TCondition*, TCacheRequest*, SAFEARRAY**, BSTR*);
  HRESULT(WINAPI* FromVariant)(VARIANT*, THandle*);
};

template <typename TFunction>
bool Resolve(HMODULE Module, const char* Name, TFunction& Function) {
  Function = reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(Module, Name)));
  return Function != nullptr;
}

std::string Utf8(BSTR Text) {
  const int Length = static_cast<int>(SysStringLen(Text));
  const int Size = WideCharToMultiByte(CP_UTF8, 0, Text, Length, nullptr, 0, nullptr, nullptr);
  std::string Out(static_cast<std::size_t>(Size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, Text, Length, Out.data(), Size, nullptr, nullptr);
  return Out;
}

std::string Text(const TClient& Client, THandle Node, int Property) {
  VARIANT Value{};
  if (FAILED(Client.Property(Node, Property, &Value)) || Value.vt != VT_BSTR) {
    VariantClear(&Value);
    return "-";
  }
  std::string Out = Utf8(Value.bstrVal);
  VariantClear(&Value);
  return Out;
}

// The node in Direction from Node (3 the first child, 1 the next sibling), or null.
THandle Step(const TClient& Client, THandle Node, int Direction) {
  TCondition True{0};
  TCacheRequest Request{&True, 1, nullptr, 0, nullptr, 0, 1};
  SAFEARRAY* Data = nullptr;
  BSTR Tree = nullptr;
  THandle Next = nullptr;
  if (SUCCEEDED(Client.Navigate(Node, Direction, &True, &Request, &Data, &Tree)) &&
      Data != nullptr) {
    LONG First[2] = {0, 0};
    VARIANT Element{};
    if (SUCCEEDED(SafeArrayGetElement(Data, First, &Element))) {
      Client.FromVariant(&Element, &Next);
      VariantClear(&Element);
    }
    SafeArrayDestroy(Data);
  }
  SysFreeString(Tree);
  return Next;
}

}  // namespace

int main() {
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  HMODULE Core = LoadLibraryW(L"uiautomationcore.dll");
  TClient Client{};
  if (Core == nullptr || !Resolve(Core, "UiaNodeFromHandle", Client.FromHandle) ||
      !Resolve(Core, "UiaGetPropertyValue", Client.Property) ||
      !Resolve(Core, "UiaNavigate", Client.Navigate) ||
      !Resolve(Core, "UiaHUiaNodeFromVariant", Client.FromVariant)) {
    std::fprintf(stderr, "uia_tree: no UI Automation client\n");
    return 1;
  }
  HWND Window = FindWindowW(L"TPlatformWindow", nullptr);
  THandle Root = nullptr;
  if (Window == nullptr || FAILED(Client.FromHandle(Window, &Root)) || Root == nullptr) {
    std::fprintf(stderr, "uia_tree: no node for the window\n");
    return 1;
  }
  constexpr int kName = 30005, kControlType = 30003, kAutomationId = 30011,
                kHasKeyboardFocus = 30008, kHelpText = 30013, kFullDescription = 30159;
  std::printf("help %s\n", Text(Client, Root, kHelpText).c_str());
  std::printf("description %s\n", Text(Client, Root, kFullDescription).c_str());
  for (THandle Node = Step(Client, Root, 3); Node != nullptr; Node = Step(Client, Node, 1)) {
    VARIANT Type{}, Focused{};
    Client.Property(Node, kControlType, &Type);
    Client.Property(Node, kHasKeyboardFocus, &Focused);
    std::printf("%ld %s %d %s\n", Type.vt == VT_I4 ? Type.lVal : -1L,
                Text(Client, Node, kAutomationId).c_str(),
                Focused.vt == VT_BOOL && Focused.boolVal != VARIANT_FALSE ? 1 : 0,
                Text(Client, Node, kName).c_str());
  }
  return 0;
}
