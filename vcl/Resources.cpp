#include "Resources.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace {

bool SameNameIgnoringCase(std::string_view A, std::string_view B) {
  return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](char X, char Y) {
    return std::tolower(static_cast<unsigned char>(X)) ==
           std::tolower(static_cast<unsigned char>(Y));
  });
}

}  // namespace

std::optional<std::span<const std::uint8_t>> TResourceModule::Find(std::string_view Name) const {
  for (const TResourceEntry& Entry : FEntries) {
    if (SameNameIgnoringCase(Entry.Name, Name)) {
      return std::span(reinterpret_cast<const std::uint8_t*>(Entry.Data.data()), Entry.Data.size());
    }
  }
  return std::nullopt;
}

void TResourceModule::Release(std::span<const std::uint8_t> Bytes) const {
  if (!FInProgramImage) {
    return;
  }
  // Only whole pages inside the resource, which hold nothing but its constant bytes.
  const auto PageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto Start = reinterpret_cast<std::uintptr_t>(Bytes.data());
  const std::uintptr_t First = (Start + PageSize - 1) / PageSize * PageSize;
  const std::uintptr_t Last = (Start + Bytes.size()) / PageSize * PageSize;
  if (First < Last) {
    madvise(reinterpret_cast<void*>(First), Last - First, MADV_DONTNEED);
  }
}
