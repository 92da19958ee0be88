// Resources embedded in a program's file, whose pages go back to the system once decoded.
#pragma once

#include "Resources.h"

class TMappedResourceTable : public TResourceTable {
 public:
  using TResourceTable::TResourceTable;
  // The pages that hold nothing but Bytes leave the program's resident memory; they come back
  // from the program's file when read again.
  void Release(std::span<const std::uint8_t> Bytes) const override;
};
