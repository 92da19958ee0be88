#include "Win32Resources.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "Win32Strings.h"

std::optional<std::span<const std::uint8_t>> TWin32Resources::Find(std::string_view Name) const {
  HMODULE Module = GetModuleHandleW(nullptr);
  HRSRC Info = FindResourceW(Module, Widen(Name).c_str(), RT_RCDATA);
  if (Info == nullptr) {
    return std::nullopt;
  }
  HGLOBAL Loaded = LoadResource(Module, Info);
  const void* Bytes = Loaded != nullptr ? LockResource(Loaded) : nullptr;
  if (Bytes == nullptr) {
    return std::nullopt;
  }
  // The bytes lie in the program's mapped image and stay there while it runs.
  return std::span(static_cast<const std::uint8_t*>(Bytes), SizeofResource(Module, Info));
}
