#include "Resources.h"

#include <algorithm>
#include <cctype>

bool SameNameIgnoringCase(std::string_view A, std::string_view B) {
  return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](char X, char Y) {
    return std::tolower(static_cast<unsigned char>(X)) ==
           std::tolower(static_cast<unsigned char>(Y));
  });
}

std::optional<std::span<const std::uint8_t>> TResourceTable::Find(std::string_view Name) const {
  for (const TResourceEntry& Entry : FEntries) {
    if (SameNameIgnoringCase(Entry.Name, Name)) {
      return std::span(reinterpret_cast<const std::uint8_t*>(Entry.Data.data()), Entry.Data.size());
    }
  }
  return std::nullopt;
}
