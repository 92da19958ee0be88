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
// entries and the bytes it is given and copies neither. InProgramImage says that the bytes
// are constants of the program's file, as the resources embedded at build time are.
class TResourceModule {
 public:
  constexpr explicit TResourceModule(std::span<const TResourceEntry> Entries,
                                     bool InProgramImage = false)
      : FEntries(Entries), FInProgramImage(InProgramImage) {}

  std::optional<std::span<const std::uint8_t>> Find(std::string_view Name) const;
  // Tells the system that the pages holding Bytes, a resource of this table just decoded,
  // are not needed for now: they leave the program's resident memory and come back from the
  // program's file when read again. Bytes held anywhere but in the program's file stay.
  void Release(std::span<const std::uint8_t> Bytes) const;
  std::span<const TResourceEntry> Entries() const { return FEntries; }

 private:
  std::span<const TResourceEntry> FEntries;
  bool FInProgramImage;
};

using THandle = const TResourceModule*;

// The running program's resources. Each program's build defines it from the files it embeds.
extern THandle HInstance;
