#include "TestResources.h"

#include <algorithm>
#include <cctype>

namespace {

std::vector<TResourceEntry> EntriesWithout(std::initializer_list<std::string_view> Names) {
  std::vector<TResourceEntry> Kept;
  for (const TResourceEntry& Entry : HInstance->Entries()) {
    bool Removed = std::any_of(Names.begin(), Names.end(), [&](std::string_view Name) {
      return std::equal(Name.begin(), Name.end(), Entry.Name.begin(), Entry.Name.end(),
                        [](char A, char B) { return std::tolower(A) == std::tolower(B); });
    });
    if (!Removed) {
      Kept.push_back(Entry);
    }
  }
  return Kept;
}

}  // namespace

TWithoutResources::TWithoutResources(std::initializer_list<std::string_view> Names)
    : FSaved(HInstance), FEntries(EntriesWithout(Names)), FModule(FEntries) {
  HInstance = &FModule;
}

TWithoutResources::~TWithoutResources() {
  HInstance = FSaved;
}
