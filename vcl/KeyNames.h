// What the backends share in telling keys apart: each names the keys the class library has names
// for in a table of its system's codes, looked up the same way, and gives letters unshifted.
#pragma once

#include <optional>
#include <utility>

#include "Platform.h"

// A system's code for a named key and the key it names; a key may have more than one code.
template <class TCode>
using TNamedKey = std::pair<TCode, TKey>;

// The key that Table names by Code, or none.
template <class TTable, class TCode>
std::optional<TKey> NamedKeyOf(const TTable& Table, const TCode& Code) {
  for (const auto& [Named, Key] : Table) {
    if (Named == Code) {
      return Key;
    }
  }
  return std::nullopt;
}

// A stroke names its key, not what Shift makes of it: capitals are the small letters.
constexpr char32_t Unshifted(char32_t Character) {
  return Character >= U'A' && Character <= U'Z' ? Character - U'A' + U'a' : Character;
}
