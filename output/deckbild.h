#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// A picture that fills a page (a background, the black-screen picture),
// decoded straight at the size that covers the page: a camera's 24 megapixels
// would otherwise be decoded whole and shrunk on every first use, which the
// audience sees as a late frame. The last few results are kept, so that the
// same picture on the same page costs no second decode; a changed file is
// read again.
class Deckbild
{
public:
    Deckbild() = delete;

    // The picture scaled to cover `flaeche` (aspect ratio kept, the larger
    // side cut off by the caller); a null pixmap when the file cannot be read.
    static QPixmap laden(const QString& pfad, const QSize& flaeche);

    // Forgets every kept picture.
    static void vergessen();
};
