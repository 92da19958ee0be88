/*
 * Binds the UI Automation and OLE Automation functions by name at run time. Load is all or nothing
 * for the required functions and returns them as a table of pointers. RaiseNotificationEvent alone
 * may be null in a returned table, so test it before a call.
 */
#include "Win32UiaCore.h"

namespace {

template <typename TFunction>
bool Resolve(HMODULE Module, const char* Name, TFunction& Function) {
  Function = reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(Module, Name)));
  return Function != nullptr;
}

}  // namespace

std::optional<TUiaCore> TUiaCore::Load() {
  HMODULE Core = LoadLibraryW(L"uiautomationcore.dll");
  HMODULE Automation = LoadLibraryW(L"oleaut32.dll");
  TUiaCore Loaded;
  // The && chain stops at the first failure, so Resolve never gets a null module here.
  const bool Complete =
      Core != nullptr && Automation != nullptr &&
      Resolve(Core, "UiaReturnRawElementProvider", Loaded.ReturnRawElementProvider) &&
      Resolve(Core, "UiaHostProviderFromHwnd", Loaded.HostProviderFromHwnd) &&
      Resolve(Core, "UiaClientsAreListening", Loaded.ClientsAreListening) &&
      Resolve(Core, "UiaRaiseAutomationEvent", Loaded.RaiseAutomationEvent) &&
      Resolve(Core, "UiaRaiseAutomationPropertyChangedEvent", Loaded.RaisePropertyChangedEvent) &&
      Resolve(Core, "UiaRaiseStructureChangedEvent", Loaded.RaiseStructureChangedEvent) &&
      Resolve(Automation, "SysAllocString", Loaded.AllocString) &&
      Resolve(Automation, "SysFreeString", Loaded.FreeString) &&
      Resolve(Automation, "SafeArrayCreateVector", Loaded.CreateVector) &&
      Resolve(Automation, "SafeArrayPutElement", Loaded.PutElement);
  if (!Complete) {
    for (HMODULE Module : {Core, Automation}) {
      if (Module != nullptr) {
        FreeLibrary(Module);
      }
    }
    return std::nullopt;
  }
  // The result is ignored on purpose: a missing function just leaves the pointer null.
  Resolve(Core, "UiaRaiseNotificationEvent", Loaded.RaiseNotificationEvent);
  return Loaded;
}
