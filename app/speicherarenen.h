#pragma once

// How the C library's allocator keeps memory that the media framework's
// threads free. Every video brings decoder threads of its own; each thread
// that allocates gets an arena of the allocator, up to eight per core, and
// memory freed inside an arena stays with the process. A playlist that
// switches clips all evening thus collected freed picture buffers in dozens
// of arenas, about 50 MB more every minute. Few arenas, shared by all
// threads, reuse what the last clip freed.
//
// The picture buffers themselves (a full-HD frame is 3 MB) do not make the
// arenas grow: a block from the allocator's starting threshold up that no
// free room in an arena can take gets pages of its own, which go back to
// the system when the block is freed. Left to itself the allocator raises
// that threshold each time such a block is freed, and from then on grows
// the arenas for every later picture buffer instead.
// Handing arena memory back afterwards (malloc_trim) held the GUI thread,
// which every video frame passes, for 70–750 ms on a busy machine.
class Speicherarenen
{
public:
    // The number of arenas the allocator may make; set before any thread
    // starts (the media framework's threads start later).
    static constexpr int hoechstzahl = 2;
    // Blocks from this size up get pages of their own: glibc's starting
    // value, held.
    static constexpr int eigeneSeitenAb = 128 * 1024;

    // Limits the arenas and holds the threshold (glibc's documented
    // mallopt); elsewhere nothing. True when both were set.
    static bool begrenzen();
};
