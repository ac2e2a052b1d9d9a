#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

class QSplitter;

// Brings a splitter back exactly as the operator left it. The stored state
// holds the columns' widths for the splitter's length at that time; the
// window reaches that length only once it is shown (and maximised by the
// window system), and a state restored earlier is spread by the stretch
// factors on every resize on the way, a few pixels off in the end. So the
// widths are set again once the splitter has the length they add up to,
// unless the operator moved a handle first.
class SplitterZustand : public QObject
{
    Q_OBJECT

public:
    // Restores `zustand` (the bytes of QSplitter::saveState) and keeps
    // watching the splitter until its widths are in place. False for a
    // state the splitter does not take.
    static bool wiederherstellen(QSplitter* splitter, const QByteArray& zustand);

    // The state to store: the widths the columns have now.
    static QByteArray sichern(QSplitter* splitter);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    SplitterZustand(QSplitter* splitter, const QList<int>& groessen);
    // The length the widths and the handles between them add up to.
    int gesamtlaenge() const;
    void anwendenFallsPassend();

    QSplitter* splitter;
    QList<int> groessen;
};
