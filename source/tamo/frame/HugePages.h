#pragma once

#include <cstddef>

namespace tamo {

/// A hint for a fresh block that is about to be filled. A block of many megabytes comes straight
/// from the system, and faulting it in by small pages can cost more than filling it. Does nothing
/// for a small block, or where the system takes no such hint.
void preferHugePages(void* block, std::size_t size) noexcept;

}  // namespace tamo
