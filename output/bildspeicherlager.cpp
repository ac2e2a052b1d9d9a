#include "output/bildspeicherlager.h"

#include <algorithm>
#include <new>

namespace {

// Rows of 64-byte blocks: GStreamer's copy and conversion routines work
// in vector registers.
constexpr std::align_val_t ausrichtung{64};

} // namespace

std::atomic<int> Bildspeicherlager::gesamt{0};

void Bildspeicherlager::Freigabe::operator()(unsigned char* daten) const
{
    ::operator delete[](daten, ausrichtung);
}

Bildspeicherlager::Bildspeicherlager(int hoechstens)
    : hoechstens(std::max(0, hoechstens))
{
}

Bildspeicherlager::Speicher Bildspeicherlager::nehmen(std::size_t bytes)
{
    std::vector<Block> fremd;
    {
        std::lock_guard<std::mutex> halten(sperre);
        // The newest block that came back first: its pages are the likeliest
        // still in the cache.
        for (auto it = frei.rbegin(); it != frei.rend(); ++it) {
            if (it->bytes != bytes)
                continue;
            Speicher s = std::move(it->speicher);
            frei.erase(std::next(it).base());
            return s;
        }
        // Let go of outside the lock, with their count.
        for (Block& b : frei)
            fremd.push_back(std::move(b));
        frei.clear();
        lebend -= int(fremd.size());
    }
    fremd.clear();
    auto* daten = static_cast<unsigned char*>(::operator new[](bytes, ausrichtung, std::nothrow));
    if (!daten)
        return Speicher();
    std::lock_guard<std::mutex> halten(sperre);
    ++lebend;
    ++gemacht;
    ++gesamt;
    return Speicher(daten);
}

void Bildspeicherlager::zurueckgeben(Speicher speicher, std::size_t bytes)
{
    if (!speicher)
        return;
    std::unique_lock<std::mutex> halten(sperre);
    if (geschlossen || lebend > hoechstens) {
        --lebend;
        halten.unlock();
        return; // `speicher` goes here, outside the lock
    }
    frei.push_back(Block{std::move(speicher), bytes});
}

void Bildspeicherlager::schliessen()
{
    std::vector<Block> weg;
    {
        std::lock_guard<std::mutex> halten(sperre);
        geschlossen = true;
        weg.swap(frei);
        lebend -= int(weg.size());
    }
}

int Bildspeicherlager::neuGemacht() const
{
    std::lock_guard<std::mutex> halten(sperre);
    return gemacht;
}

int Bildspeicherlager::allesGemacht()
{
    return gesamt.load();
}
