#include "MappedResourceTable.h"

#include <sys/mman.h>
#include <unistd.h>

void TMappedResourceTable::Release(std::span<const std::uint8_t> Bytes) const {
  // Only whole pages inside the resource, which hold nothing but its constant bytes.
  const auto PageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto Start = reinterpret_cast<std::uintptr_t>(Bytes.data());
  const std::uintptr_t First = (Start + PageSize - 1) / PageSize * PageSize;
  const std::uintptr_t Last = (Start + Bytes.size()) / PageSize * PageSize;
  if (First < Last) {
    // Only a hint: when refused, the pages simply stay.
    madvise(reinterpret_cast<void*>(First), Last - First, MADV_DONTNEED);
  }
}
