#pragma once

#include "output/deckbild.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

// Photos the operator is about to send live, read before they are asked
// for: decoding a 4K JPEG and scaling it to the projector took longer than
// the audience should wait after the key. The next entries are handed over
// here; a worker of the program's own pool reads each at the size the
// window shows it, and going live then only takes the finished picture.
// A picture that is not ready (or was never asked for, or whose file
// changed since) is read as before, on the caller's thread.
//
// The kept pictures belong to the thread of this object; only `lesen` runs
// on the workers. A few are kept, the newest first; deleting the object
// while a worker reads is safe, the worker then only finishes its read.
class Standbildvorrat : public QObject
{
    Q_OBJECT

public:
    explicit Standbildvorrat(QObject* parent = nullptr);
    ~Standbildvorrat() override;

    // Reads `pfad` for a window of size `flaeche` on a worker unless it is
    // kept or being read already. Animations are left to the window.
    void vorbereiten(const QString& pfad, const QSize& flaeche);
    // The prepared picture of this file in its current state for this
    // window size; false when there is none yet.
    bool nehmen(const QString& pfad, const QSize& flaeche, QImage* bild);

    // The still scaled to fit `flaeche` (aspect ratio kept), as the window
    // shows it; a photo far larger is decoded straight at that size. Null
    // when the file cannot be read. Safe on any thread.
    static QImage lesen(const QString& pfad, const QSize& flaeche);

    // Test seam: reads done on the application's (GUI) thread since the
    // start of the program.
    static int leseVorgaengeImGuiFaden();

signals:
    // A picture asked for through `vorbereiten` is ready.
    void vorbereitet(const QString& pfad);

private:
    struct Eintrag
    {
        QString pfad;
        QSize flaeche;
        Deckbild::Dateistand stand;
        QImage bild;
        bool fertig = false;
    };
    void eingetroffen(const QString& pfad, const QSize& flaeche, const Deckbild::Dateistand& stand,
                      const QImage& bild);

    std::vector<Eintrag> eintraege;
    // Whether this object still exists, for the workers' answers.
    std::shared_ptr<std::atomic<bool>> lebt;
};
