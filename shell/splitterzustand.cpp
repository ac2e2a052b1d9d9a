#include "shell/splitterzustand.h"

#include <QDataStream>
#include <QEvent>
#include <QSplitter>

#include <numeric>

namespace {

// The widths at the start of a state as QSplitter::saveState writes it: a
// marker, a version and the list of sizes.
QList<int> groessenAus(const QByteArray& zustand)
{
    QDataStream strom(zustand);
    strom.setVersion(QDataStream::Qt_5_0);
    qint32 marke = 0;
    qint32 version = 0;
    QList<int> groessen;
    strom >> marke >> version >> groessen;
    if (strom.status() != QDataStream::Ok || marke != 0xff)
        return {};
    return groessen;
}

} // namespace

SplitterZustand::SplitterZustand(QSplitter* splitter, const QList<int>& groessen)
    : QObject(splitter)
    , splitter(splitter)
    , groessen(groessen)
{
    splitter->installEventFilter(this);
    // A handle the operator moves decides from then on.
    connect(splitter, &QSplitter::splitterMoved, this, &QObject::deleteLater);
}

bool SplitterZustand::wiederherstellen(QSplitter* splitter, const QByteArray& zustand)
{
    if (!splitter || !splitter->restoreState(zustand))
        return false;
    const QList<int> groessen = groessenAus(zustand);
    if (groessen.size() == splitter->count())
        (new SplitterZustand(splitter, groessen))->anwendenFallsPassend();
    return true;
}

QByteArray SplitterZustand::sichern(QSplitter* splitter)
{
    // The state holds the widths last set, not the ones a resize gave the
    // columns since; set them from what is on screen first.
    splitter->setSizes(splitter->sizes());
    return splitter->saveState();
}

int SplitterZustand::gesamtlaenge() const
{
    int griffe = 0;
    for (int i = 1; i < splitter->count(); ++i) {
        if (!splitter->widget(i)->isHidden())
            griffe += splitter->handleWidth();
    }
    return std::accumulate(groessen.cbegin(), groessen.cend(), 0) + griffe;
}

void SplitterZustand::anwendenFallsPassend()
{
    const QRect innen = splitter->contentsRect();
    const int laenge = splitter->orientation() == Qt::Horizontal ? innen.width() : innen.height();
    if (!splitter->isVisible() || laenge != gesamtlaenge())
        return;
    splitter->setSizes(groessen);
    if (splitter->sizes() == groessen)
        deleteLater();
}

bool SplitterZustand::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == splitter && (ereignis->type() == QEvent::Resize || ereignis->type() == QEvent::Show)) {
        // After the splitter laid its columns out for the new size.
        QMetaObject::invokeMethod(this, &SplitterZustand::anwendenFallsPassend, Qt::QueuedConnection);
    }
    return false;
}
