#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

// The memory of one stream's frames, kept for the next pictures once every
// holder of a frame has let it go.
//
// A frame's memory comes back only when the last copy of the frame is
// gone, on whatever thread that is: the window, a reading thread, the
// sink. Until then nothing writes into it, so whoever holds a frame keeps
// the picture and the time it was handed out with. Kept memory spares the
// next picture fresh memory, which the system hands over page by page (at
// 4K that cost several times the copy of the picture). Shared by the pool
// that takes memory and by the frames that give it back; it outlives the
// pool as long as a frame does.
class Bildspeicherlager
{
public:
    struct Freigabe
    {
        void operator()(unsigned char* daten) const;
    };
    using Speicher = std::unique_ptr<unsigned char[], Freigabe>;

    // How many blocks, held or kept, are kept at most: memory coming back
    // beyond that is let go.
    explicit Bildspeicherlager(int hoechstens);

    // A kept block of exactly `bytes`, or a fresh one; kept blocks of
    // another size (the stream changed its pictures) are let go. Null when
    // no memory is to be had.
    Speicher nehmen(std::size_t bytes);
    // From any thread, once no one holds the frame of this block.
    void zurueckgeben(Speicher speicher, std::size_t bytes);
    // The pool is gone: memory coming back from now on is let go.
    void schliessen();

    // Blocks made since the lager was made.
    int neuGemacht() const;
    // Blocks made by every lager of the process (for tests).
    static int allesGemacht();

private:
    struct Block
    {
        Speicher speicher;
        std::size_t bytes = 0;
    };
    mutable std::mutex sperre;
    std::vector<Block> frei;
    int hoechstens;
    int lebend = 0; // held or kept
    int gemacht = 0;
    bool geschlossen = false;
    static std::atomic<int> gesamt;
};
