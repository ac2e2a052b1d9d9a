#pragma once

// How the C library's allocator keeps memory that the media framework's
// threads free. Every video brings decoder threads of its own; each thread
// that allocates gets an arena of the allocator, up to eight per core, and
// memory freed inside an arena stays with the process. A playlist that
// switches clips all evening thus collected freed picture buffers in dozens
// of arenas, about 50 MB more every minute. Few arenas, shared by all
// threads, reuse what the last clip freed; what lies free at the end of
// them goes back to the system after a clip switch.
class Speicherarenen
{
public:
    // The number of arenas the allocator may make; set before any thread
    // starts (the media framework's threads start later).
    static constexpr int hoechstzahl = 2;

    // Limits the arenas (glibc's documented mallopt); elsewhere nothing.
    // True when the limit was set.
    static bool begrenzen();
    // Hands free memory of every arena back to the system (glibc's
    // malloc_trim); elsewhere nothing. True when something went back.
    static bool zurueckgeben();
};
