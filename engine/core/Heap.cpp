/*
 * Raises glibc's trim threshold to 32 MiB or trims at once; elsewhere does nothing.
 */
#include "engine/core/Heap.h"

#include <malloc.h>

namespace Engine::Heap {

void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int Kept = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, Kept);
#endif
}

void Trim() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace Engine::Heap
