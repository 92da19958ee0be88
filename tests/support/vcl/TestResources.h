// Running a test with some of the program's resources taken away.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "Resources.h"

// While it lives, HInstance holds every resource of the program but the named ones.
class TWithoutResources : public TResourceModule {
 public:
  explicit TWithoutResources(std::initializer_list<std::string_view> Names);
  ~TWithoutResources() override;
  TWithoutResources(const TWithoutResources&) = delete;
  TWithoutResources& operator=(const TWithoutResources&) = delete;

  std::optional<std::span<const std::uint8_t>> Find(std::string_view Name) const override;

 private:
  THandle FSaved;
  std::vector<std::string_view> FRemoved;
};
