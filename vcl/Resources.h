// The program's own resources: named blocks of bytes, looked up by name without regard to
// letter case.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

class TResourceModule {
 public:
  virtual ~TResourceModule() = default;
  // The resource's bytes, which stay valid as long as the module does.
  virtual std::optional<std::span<const std::uint8_t>> Find(std::string_view Name) const = 0;
  // Tells the module that Bytes, found in it, have been decoded and are not needed for now.
  virtual void Release(std::span<const std::uint8_t> Bytes) const { static_cast<void>(Bytes); }
};

using THandle = const TResourceModule*;

// The running program's resources. Each program's build defines it from the files it embeds.
extern THandle HInstance;

bool SameNameIgnoringCase(std::string_view A, std::string_view B);

struct TResourceEntry {
  std::string_view Name;
  std::string_view Data;  // the resource's bytes
};

// Resources embedded in the program as a table of entries. It refers to the entries and the
// bytes it is given and copies neither.
class TResourceTable : public TResourceModule {
 public:
  constexpr explicit TResourceTable(std::span<const TResourceEntry> Entries) : FEntries(Entries) {}

  std::optional<std::span<const std::uint8_t>> Find(std::string_view Name) const override;

 private:
  std::span<const TResourceEntry> FEntries;
};
