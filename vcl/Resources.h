// The program's own resources: named byte blocks embedded at build time.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

struct TResourceEntry {
  std::string_view Name;
  std::string_view Data;  // the resource's bytes
};

// A table of resources, looked up by name without regard to letter case. It refers to the
// entries and the bytes it is given and copies neither.
class TResourceModule {
 public:
  constexpr explicit TResourceModule(std::span<const TResourceEntry> Entries) : FEntries(Entries) {}

  std::optional<std::span<const std::uint8_t>> Find(std::string_view Name) const;
  std::span<const TResourceEntry> Entries() const { return FEntries; }

 private:
  std::span<const TResourceEntry> FEntries;
};

using THandle = const TResourceModule*;

// The running program's resources. Each program's build defines it from the files it embeds.
extern THandle HInstance;
