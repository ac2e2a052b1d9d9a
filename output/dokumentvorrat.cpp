/*
 * Keeps a short list of PDF pages drawn ahead on pool threads. A request enters the list
 * unfinished and a worker draws from its own copy of that entry. The result returns through the
 * application's event loop and is matched to its entry by file, page, window size and file state.
 * Taking a page looks only at finished entries and reads the file's state afresh, so a changed
 * file misses. Workers never touch the list, which is why it needs no lock.
 */
#include "output/dokumentvorrat.h"

#include "app/programmfaeden.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfDocument>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace {

// The next entry's first page, the marked entry's first page (often the
// same) and the page after the one on the projector; a 4K page holds 33 MB.
constexpr std::size_t behalten = 3;

// Workers run through the counting function too, but only calls on the GUI thread raise this
// number.
std::atomic<int> guiAufrufe{0};

bool imGuiFaden()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

Dokumentvorrat::Dokumentvorrat(QObject* parent)
    : QObject(parent)
    , lebt(std::make_shared<std::atomic<bool>>(true))
{
}

Dokumentvorrat::~Dokumentvorrat()
{
    // A job still waiting in the pool then returns without opening the file; one already drawing
    // sees the flag afterwards and posts no answer.
    lebt->store(false);
}

int Dokumentvorrat::rendereraufrufeImGuiFaden()
{
    return guiAufrufe.load();
}

void Dokumentvorrat::rendereraufrufZaehlen()
{
    if (imGuiFaden())
        ++guiAufrufe;
}

QImage Dokumentvorrat::seiteZeichnen(QPdfDocument& dokument, int seite, const QSize& flaeche)
{
    rendereraufrufZaehlen();
    if (dokument.status() != QPdfDocument::Status::Ready || seite < 0 || seite >= dokument.pageCount())
        return QImage();
    const QSizeF punkte = dokument.pagePointSize(seite);
    if (punkte.width() <= 0 || punkte.height() <= 0)
        return QImage();
    // The smaller ratio keeps the whole page inside the area: 595 x 842 points on 1920 x 1080 give
    // min(3.23, 1.28), so the page becomes 763 x 1080 pixels.
    const double massstab = qMin(flaeche.width() / punkte.width(), flaeche.height() / punkte.height());
    const QSize ziel(qRound(punkte.width() * massstab), qRound(punkte.height() * massstab));
    // A page of extreme proportions can round to 0 pixels on one side.
    if (ziel.isEmpty())
        return QImage();
    const QImage bild = dokument.render(seite, ziel);
    if (bild.isNull())
        return QImage();
    // The renderer leaves unpainted paper transparent; on the black output
    // that would turn the page black and hide black text. Pages are paper.
    QImage papier(bild.size(), QImage::Format_RGB32);
    papier.fill(Qt::white);
    QPainter maler(&papier);
    maler.drawImage(0, 0, bild);
    maler.end();
    return papier;
}

QImage Dokumentvorrat::lesen(const QString& pdf, int seite, const QSize& flaeche, int* seitenzahl)
{
    *seitenzahl = 0;
    // Loading counts by itself: a complete read on the GUI thread adds two, this one and the one
    // in seiteZeichnen, a failed load only one.
    rendereraufrufZaehlen();
    QPdfDocument dokument;
    if (dokument.load(pdf) != QPdfDocument::Error::None || dokument.pageCount() < 1)
        return QImage();
    *seitenzahl = dokument.pageCount();
    return seiteZeichnen(dokument, seite, flaeche);
}

void Dokumentvorrat::vorbereiten(const QString& pdf, int seite, const QSize& flaeche)
{
    if (pdf.isEmpty() || seite < 0 || flaeche.isEmpty())
        return;
    const Deckbild::Dateistand stand = Deckbild::standVon(pdf);
    if (stand.bytes < 0)
        return;
    const auto gleich = [&](const Eintrag& e) {
        return e.pdf == pdf && e.seite == seite && e.flaeche == flaeche && e.stand == stand;
    };
    // Unfinished entries match as well, so asking again starts no second job while the entry is
    // kept. Asking for C in A, B, C gives C, A, B.
    const auto da = std::find_if(eintraege.begin(), eintraege.end(), gleich);
    if (da != eintraege.end()) {
        // Asked for again: it stays among the kept ones longest.
        std::rotate(eintraege.begin(), da, da + 1);
        return;
    }
    Eintrag neu;
    neu.pdf = pdf;
    neu.seite = seite;
    neu.flaeche = flaeche;
    neu.stand = stand;
    // A fourth entry pushes out the last one. Its job still runs, but the answer then finds no
    // entry and is dropped.
    eintraege.insert(eintraege.begin(), neu);
    if (eintraege.size() > behalten)
        eintraege.resize(behalten);

    // The worker itself reads only the shared flag; the QPointer is looked at in the posted
    // answer, on the application's thread.
    const std::shared_ptr<std::atomic<bool>> besteht = lebt;
    const QPointer<Dokumentvorrat> ich(this);
    Programmfaeden::pool()->start([besteht, ich, neu]() mutable {
        if (!besteht->load())
            return;
        neu.bild = lesen(neu.pdf, neu.seite, neu.flaeche, &neu.seitenzahl);
        if (!besteht->load())
            return;
        // Answered on the application's thread, where the object lives; it
        // may be gone by then.
        QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [ich, neu] {
                    if (ich)
                        ich->eingetroffen(neu);
                },
                Qt::QueuedConnection);
    });
}

void Dokumentvorrat::eingetroffen(const Eintrag& ergebnis)
{
    for (Eintrag& e : eintraege) {
        if (e.pdf == ergebnis.pdf && e.seite == ergebnis.seite && e.flaeche == ergebnis.flaeche
            && e.stand == ergebnis.stand && !e.fertig) {
            e.bild = ergebnis.bild;
            e.seitenzahl = ergebnis.seitenzahl;
            // A null picture leaves the entry unfinished: no signal goes out and nehmen passes it
            // over.
            e.fertig = !ergebnis.bild.isNull();
            if (e.fertig)
                emit vorbereitet(e.pdf, e.seite);
            return;
        }
    }
}

// The outputs are written only on a hit. QImage shares its data, so handing out a large page
// copies no pixels.
bool Dokumentvorrat::nehmen(const QString& pdf, int seite, const QSize& flaeche, QImage* bild, int* seitenzahl) const
{
    const Deckbild::Dateistand stand = Deckbild::standVon(pdf);
    for (const Eintrag& e : eintraege) {
        if (e.fertig && e.pdf == pdf && e.seite == seite && e.flaeche == flaeche && e.stand == stand) {
            *bild = e.bild;
            *seitenzahl = e.seitenzahl;
            return true;
        }
    }
    return false;
}
