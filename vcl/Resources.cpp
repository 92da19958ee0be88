#include "Resources.h"

#include <algorithm>
#include <cctype>

#include "Pixels.h"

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

const TDecodedPicture* TResourceModule::Decoded(std::span<const std::uint8_t> Bytes) const {
  for (const auto& [Kept, Picture] : FDecoded) {
    if (Kept.data() == Bytes.data() && Kept.size() == Bytes.size()) {
      return &Picture;
    }
  }
  return nullptr;
}

void TResourceModule::KeepDecoded(std::span<const std::uint8_t> Bytes,
                                  TDecodedPicture Picture) const {
  FDecoded.emplace_back(Bytes, std::move(Picture));
}
