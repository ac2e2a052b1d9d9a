#pragma once

#include "output/deckbild.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

class QPdfDocument;

// Document pages the operator is about to send live, drawn before they are
// asked for. The PDF renderer serialises every call of the process behind
// one lock, and a page drawn for a 4K projector takes longer than the
// audience should wait: the window would stand still while it draws, and
// longer still while a worker drawing a thumbnail holds the lock. So the
// first page of the next entries and the page after the one on the
// projector are drawn by a worker of the program's own pool, each at the
// size the window shows it on white paper, together with the number of
// pages; going live or turning a page then only takes the finished picture.
// A page that is not ready (or whose file changed since) is drawn by the
// caller as before.
//
// The kept pages belong to the thread of this object; only the drawing runs
// on the workers. A few are kept, the newest first; deleting the object
// while a worker draws is safe, the worker then only finishes its page.
class Dokumentvorrat : public QObject
{
    Q_OBJECT

public:
    explicit Dokumentvorrat(QObject* parent = nullptr);
    ~Dokumentvorrat() override;

    // Draws page `seite` (from 0) of `pdf` for a window of size `flaeche` on
    // a worker unless it is kept or being drawn already.
    void vorbereiten(const QString& pdf, int seite, const QSize& flaeche);
    // The prepared page of this file in its current state for this window
    // size and the document's number of pages; false when there is none yet.
    bool nehmen(const QString& pdf, int seite, const QSize& flaeche, QImage* bild, int* seitenzahl) const;

    // Page `seite` of a loaded document scaled to fit `flaeche` (aspect
    // ratio kept) on white paper, as the window shows it. Null when the page
    // cannot be drawn. Safe on any thread with a document of that thread.
    static QImage seiteZeichnen(QPdfDocument& dokument, int seite, const QSize& flaeche);
    // Reads `pdf` and draws page `seite` as above; `seitenzahl` receives the
    // number of pages (0 when the file cannot be read). Safe on any thread.
    static QImage lesen(const QString& pdf, int seite, const QSize& flaeche, int* seitenzahl);

    // Test seam: calls into the PDF renderer on the application's (GUI)
    // thread since the program's start, made through this class or counted
    // by their caller with `rendereraufrufZaehlen`.
    static int rendereraufrufeImGuiFaden();
    static void rendereraufrufZaehlen();

signals:
    // A page asked for through `vorbereiten` is ready.
    void vorbereitet(const QString& pdf, int seite);

private:
    struct Eintrag
    {
        QString pdf;
        int seite = 0;
        QSize flaeche;
        Deckbild::Dateistand stand;
        QImage bild;
        int seitenzahl = 0;
        bool fertig = false;
    };
    void eingetroffen(const Eintrag& ergebnis);

    std::vector<Eintrag> eintraege;
    // Whether this object still exists, for the workers' answers.
    std::shared_ptr<std::atomic<bool>> lebt;
};
