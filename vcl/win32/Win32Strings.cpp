/*
 * Converts text between UTF-8 and UTF-16 with two system calls per direction: the first gets no
 * buffer and returns the length, the second fills a string of that length.
 */
#include "Win32Strings.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

std::wstring Widen(std::string_view Text) {
  // The system call treats a length of zero as an error, so empty text returns first.
  if (Text.empty()) {
    return {};
  }
  const int Size = static_cast<int>(Text.size());
  std::wstring Result(MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, Result.data(),
                      static_cast<int>(Result.size()));
  return Result;
}

std::string Narrow(std::wstring_view Text) {
  if (Text.empty()) {
    return {};
  }
  const int Size = static_cast<int>(Text.size());
  std::string Result(
      WideCharToMultiByte(CP_UTF8, 0, Text.data(), Size, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_UTF8, 0, Text.data(), Size, Result.data(), static_cast<int>(Result.size()),
                      nullptr, nullptr);
  return Result;
}
