#pragma once

#include "output/deckbild.h"

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>

// Fetches a page-covering picture for one page without holding up the GUI
// thread: a kept picture, or one no larger than the page, comes back at once;
// a larger one is read on a worker and arrives through `bereit` on the thread
// of this object, where it is turned into a pixmap (pixmaps belong to the GUI
// thread). Only the newest request is answered: an older one still reading is
// dropped, and one that has not started yet does not read at all. Deleting
// the loader (with the page that owns it) while a worker reads is safe; the
// worker then only finishes its read.
class DeckbildLader : public QObject
{
    Q_OBJECT

public:
    explicit DeckbildLader(QObject* parent = nullptr);
    ~DeckbildLader() override;

    // True with `bild` set (null when the file cannot be read) when the
    // picture was at hand; false when a worker reads it and `bereit` brings
    // it later. Asking again for the picture being read starts no second
    // read.
    bool anfordern(const QString& pfad, const QSize& flaeche, QPixmap* bild);
    // What was asked for is no longer wanted; its `bereit` will not come.
    void verwerfen();
    bool wartet() const { return !wartenderPfad.isEmpty(); }
    // Workers of this loader whose result has not come back yet.
    int laufendeLeser() const { return laufend; }

    // Test seams: the number of reads started on workers since the start of
    // the program, and holding every worker that is about to read (and the
    // number held), so that a test can look at the state before a picture
    // arrives and ask for another meanwhile.
    static int gestarteteLeser();
    static void leserAnhalten(bool anhalten);
    static int angehalteneLeser();

signals:
    // The picture asked for last, for this file and page; null when the file
    // could not be read.
    void bereit(const QString& pfad, const QSize& flaeche, const QPixmap& bild);

private:
    void eingetroffen(quint64 nummer, const QString& pfad, const Deckbild::Dateistand& stand, const QSize& flaeche,
                      const QImage& bild);

    QString wartenderPfad;
    QSize wartendeFlaeche;
    Deckbild::Dateistand wartenderStand;
    // The number of the newest request, shared with the workers so that a
    // superseded one skips its read.
    std::shared_ptr<std::atomic<quint64>> neuester;
    int laufend = 0;
};
