#include "app/speicherarenen.h"

// Any header of the C library tells whether it is glibc's.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool Speicherarenen::begrenzen()
{
#if defined(__GLIBC__)
    const bool arenen = mallopt(M_ARENA_MAX, hoechstzahl) == 1;
    return mallopt(M_MMAP_THRESHOLD, eigeneSeitenAb) == 1 && arenen;
#else
    return false;
#endif
}
