/*
 * Asks glibc to release free heap memory; elsewhere does nothing.
 */
#include "platform/base/freed_memory.h"

#include <malloc.h>

namespace tg {

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace tg
