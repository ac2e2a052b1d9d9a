#include "app/speicherarenen.h"

// Any header of the C library tells whether it is glibc's.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool Speicherarenen::begrenzen()
{
#if defined(__GLIBC__)
    return mallopt(M_ARENA_MAX, hoechstzahl) == 1;
#else
    return false;
#endif
}

bool Speicherarenen::zurueckgeben()
{
#if defined(__GLIBC__)
    return malloc_trim(0) == 1;
#else
    return false;
#endif
}
