/*
 * Trims the heap under glibc and does nothing elsewhere.
 */
#include "runtime/base/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vavar {

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace vavar
