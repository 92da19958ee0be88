/*
 * Puts itself in place of HInstance and passes lookups on to the module it replaced. Objects that
 * overlap must end in reverse order, so each restores the right module.
 */
#include "TestResources.h"

#include <algorithm>

TWithoutResources::TWithoutResources(std::initializer_list<std::string_view> Names)
    : FSaved(HInstance), FRemoved(Names) {
  HInstance = this;
}

TWithoutResources::~TWithoutResources() {
  HInstance = FSaved;
}

std::optional<std::span<const std::uint8_t>> TWithoutResources::Find(std::string_view Name) const {
  if (std::any_of(FRemoved.begin(), FRemoved.end(),
                  [&](std::string_view Removed) { return SameNameIgnoringCase(Removed, Name); })) {
    return std::nullopt;
  }
  return FSaved->Find(Name);
}
