/*
 * Clears the AVX upper register state on x86 processors that have AVX.
 */
#include "platform/cpustate.h"

namespace vb {

void ClearVectorUpperState()
{
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx"))
        asm volatile("vzeroupper");
#endif
}

} // namespace vb
