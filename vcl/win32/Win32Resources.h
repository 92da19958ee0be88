// The program's resources as Windows keeps them: RCDATA resources of the program's own file,
// compiled into it from the resource script that the build generates.
#pragma once

#include "Resources.h"

class TWin32Resources : public TResourceModule {
 public:
  // Windows matches resource names without regard to case, as the class library does.
  std::optional<std::span<const std::uint8_t>> Find(std::string_view Name) const override;
};
