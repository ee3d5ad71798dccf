#include "tamo/frame/HugePages.h"

#ifdef __linux__
#include <sys/mman.h>

#include <memory>
#endif

namespace tamo {

void preferHugePages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) noexcept {
#ifdef __linux__
  constexpr std::size_t kHugePage = std::size_t{2} << 20;
  if (std::align(kHugePage, kHugePage, block, size)) {
    madvise(block, size - size % kHugePage, MADV_HUGEPAGE);
  }
#endif
}

}  // namespace tamo
