#pragma once

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

// A picture that fills a page (a background, the black-screen picture),
// decoded straight at the size that covers the page: a camera's 24 megapixels
// would otherwise be decoded whole and shrunk on every first use, which the
// audience sees as a late frame. The last few results are kept, so that the
// same picture on the same page costs no second decode; a changed file is
// read again.
//
// The kept pictures belong to the GUI thread; only `lesen` may run on a
// worker (`DeckbildLader` does that for pictures larger than the page).
class Deckbild
{
public:
    Deckbild() = delete;

    // What tells a file apart from the one read before under the same name.
    struct Dateistand
    {
        QDateTime geaendert;
        qint64 bytes = -1;
        bool operator==(const Dateistand& o) const { return geaendert == o.geaendert && bytes == o.bytes; }
        bool operator!=(const Dateistand& o) const { return !(*this == o); }
    };
    // `bytes` is -1 for a file that does not exist.
    static Dateistand standVon(const QString& pfad);

    // The kept picture of this file in this state for this page, when there
    // is one; reads nothing.
    static bool behalten(const QString& pfad, const Dateistand& stand, const QSize& flaeche, QImage* bild);
    // Keeps a picture read for this file state and page.
    static void aufnehmen(const QString& pfad, const Dateistand& stand, const QSize& flaeche, const QImage& bild);
    // Whether the stored picture is larger than what covers the page, so
    // that reading it costs a large decode.
    static bool groesserAlsFlaeche(const QString& pfad, const QSize& flaeche);
    // The picture scaled to cover `flaeche` (aspect ratio kept, the larger
    // side cut off by the caller), keeping nothing; a null image when the
    // file cannot be read. Safe on any thread.
    static QImage lesen(const QString& pfad, const QSize& flaeche);

    // Forgets every kept picture.
    static void vergessen();
};
