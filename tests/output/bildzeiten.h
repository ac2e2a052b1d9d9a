#pragma once

#include <QList>
#include <QObject>
#include <QVideoFrame>
#include <QVideoSink>

// The times of the pictures a player hands to its sink, and the passes of
// a repeat they make.
namespace Bildzeiten {

// Notes the start time of every valid frame that reaches `senke`, in its
// order. The first picture comes once as the loaded one and once as the
// played one: a frame of the time just noted is not noted again.
inline void sammeln(QVideoSink& senke, QList<qint64>& zeiten)
{
    QObject::connect(&senke, &QVideoSink::videoFrameChanged, &senke, [&zeiten](const QVideoFrame& f) {
        if (f.isValid() && (zeiten.isEmpty() || zeiten.constLast() != f.startTime()))
            zeiten << f.startTime();
    });
}

// The times split into passes: a time before the one noted before it
// begins the next pass.
inline QList<QList<qint64>> durchlaeufe(const QList<qint64>& zeiten)
{
    QList<QList<qint64>> teile{{}};
    for (int i = 0; i < zeiten.size(); ++i) {
        if (i > 0 && zeiten.at(i) < zeiten.at(i - 1))
            teile.append(QList<qint64>());
        teile.last() << zeiten.at(i);
    }
    return teile;
}

} // namespace Bildzeiten
