#pragma once

#include <QImage>
#include <QSize>

#include <cstddef>
#include <vector>

// Pictures kept to be written into again, so that a copy of the output's
// pixels on the GUI thread goes into memory already mapped. A fresh
// picture of a projector's size is mapped page by page as it is written,
// and while decoders map and unmap their frames each page waits on the
// process's memory lock: a 4K copy into fresh memory held the GUI thread
// for most of a second on a busy machine, against a few milliseconds into
// a kept one.
class Bildpuffervorrat
{
public:
    explicit Bildpuffervorrat(std::size_t hoechstens);

    // A picture of this size and format that nobody else holds any more
    // (a copy of it handed out earlier has been let go of), to be written
    // into and handed on as a copy (the copy shares its pixels). Kept ones
    // of another size go once nobody holds them. Where every kept one is
    // still held and no more may be kept, a fresh one for this time only.
    QImage& nehmen(const QSize& groesse, QImage::Format format);

    // Pictures kept now (for tests).
    std::size_t anzahl() const { return vorrat.size(); }

private:
    std::size_t hoechstens;
    std::vector<QImage> vorrat;
    QImage einmalig;
};
