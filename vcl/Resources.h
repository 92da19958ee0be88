// The program's own resources: named blocks of bytes, looked up by name without regard to
// letter case.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

class TPixels;

// A picture decoded from a resource: its pixels, which bitmaps share and never change, and the
// version that names them.
struct TDecodedPicture {
  std::shared_ptr<TPixels> Pixels;
  std::uint64_t Version = 0;
};

class TResourceModule {
 public:
  virtual ~TResourceModule() = default;
  // The resource's bytes, which stay valid as long as the module does.
  virtual std::optional<std::span<const std::uint8_t>> Find(std::string_view Name) const = 0;
  // Tells the module that Bytes, found in it, have been decoded and are not needed for now.
  virtual void Release(std::span<const std::uint8_t> Bytes) const { static_cast<void>(Bytes); }

  // The picture decoded from Bytes, found in the module, if it was kept; the module keeps
  // what it is given for as long as it lives, so that no resource is decoded twice.
  const TDecodedPicture* Decoded(std::span<const std::uint8_t> Bytes) const;
  void KeepDecoded(std::span<const std::uint8_t> Bytes, TDecodedPicture Picture) const;

 private:
  mutable std::vector<std::pair<std::span<const std::uint8_t>, TDecodedPicture>> FDecoded;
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
  explicit TResourceTable(std::span<const TResourceEntry> Entries) : FEntries(Entries) {}

  std::optional<std::span<const std::uint8_t>> Find(std::string_view Name) const override;

 private:
  std::span<const TResourceEntry> FEntries;
};
