// The system's UI Automation as the program reaches it: uiautomationcore.dll and the COM
// strings and arrays its calls take, loaded when assistive technology first asks a window for
// its provider, so that a program no one reads loads neither. Windows 7 has all of it but the
// notification event, which Windows 10 added in version 1709; what is missing stays null.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <ole2.h>
#include <uiautomationclient.h>  // with uiautomationcore.h
#include <windows.h>

#include <optional>

// The identifiers of UI Automation that mingw-w64's headers leave out, as Microsoft's
// documentation of UI Automation gives them.
enum : int {
  kUiaInvokedEvent = 20009,
  kUiaFocusChangedEvent = 20005,
  kUiaLiveRegionChangedEvent = 20024,
  kUiaNotificationEvent = 20035,
  kUiaButtonControl = 50000,
  kUiaTextControl = 50020,
  kUiaLiveAssertive = 2,
  kUiaChildrenInvalidated = 2,  // StructureChangeType_ChildrenInvalidated
  kUiaActionCompleted = 2,      // NotificationKind_ActionCompleted
  kUiaImportantMostRecent = 1,  // NotificationProcessing_ImportantMostRecent
  kUiaRootObject = -25,         // UiaRootObjectId
  kUiaAppendRuntimeId = 3,
};
// The Invoke pattern's interface (IInvokeProvider), as Microsoft's documentation of UI Automation
// gives it; mingw-w64's headers leave it out.
MIDL_INTERFACE("54fcb24b-e18e-47a2-b4d3-eccbe77599a2")
IUiaInvokeProvider : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Invoke() = 0;
};
__CRT_UUID_DECL(IUiaInvokeProvider, 0x54fcb24b, 0xe18e, 0x47a2, 0xb4, 0xd3, 0xec, 0xcb, 0xe7, 0x75,
                0x99, 0xa2)

// The error of an element that no longer exists.
constexpr HRESULT kUiaElementNotAvailable = static_cast<HRESULT>(0x80040201);

struct TUiaCore {
  LRESULT(WINAPI* ReturnRawElementProvider)
  (HWND, WPARAM, LPARAM, IRawElementProviderSimple*) = nullptr;
  HRESULT(WINAPI* HostProviderFromHwnd)(HWND, IRawElementProviderSimple**) = nullptr;
  BOOL(WINAPI* ClientsAreListening)() = nullptr;
  HRESULT(WINAPI* RaiseAutomationEvent)(IRawElementProviderSimple*, int) = nullptr;
  HRESULT(WINAPI* RaisePropertyChangedEvent)
  (IRawElementProviderSimple*, int, VARIANT, VARIANT) = nullptr;
  HRESULT(WINAPI* RaiseStructureChangedEvent)(IRawElementProviderSimple*, int, int*, int) = nullptr;
  // Missing before Windows 10 1709.
  HRESULT(WINAPI* RaiseNotificationEvent)
  (IRawElementProviderSimple*, int, int, BSTR, BSTR) = nullptr;
  BSTR(WINAPI* AllocString)(const OLECHAR*) = nullptr;
  void(WINAPI* FreeString)(BSTR) = nullptr;
  SAFEARRAY*(WINAPI* CreateVector)(VARTYPE, LONG, ULONG) = nullptr;
  HRESULT(WINAPI* PutElement)(SAFEARRAY*, LONG*, void*) = nullptr;

  // The system's functions, or none where a library or one of the functions that every
  // Windows since 7 has is missing. The libraries stay loaded while the program runs: the
  // system's automation may hold the program's providers until it ends.
  static std::optional<TUiaCore> Load();
};
