#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;

// Keeps the letters the operator types into a list's keyboard search for the
// list: a key that writes text, without Ctrl, Alt or Meta, is no window-wide
// key (B for the black screen, a letter the operator bound) while a search
// in the list that has the focus is under way, that is while the list joins
// the letter to the ones typed before it. Fields that take text (line and
// text edits, spin boxes) claim such keys themselves. The first letter in a
// list stays the window's: lists are where the operator runs the evening,
// and B there blacks out the projector. Installed on the application, as the
// key goes to the list that has the focus.
class Tippschutz : public QObject
{
    Q_OBJECT

public:
    explicit Tippschutz(QObject* parent = nullptr);

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    // A key that writes text: printable, with no modifier but Shift (and the
    // keypad's).
    static bool schreibtText(const QKeyEvent* taste);

private:
    bool sucheLaeuftIn(const QObject* liste) const;

    // The list the last letter was typed into, and when (program clock).
    QPointer<QObject> sucheIn;
    qint64 sucheZuletztMs = 0;
};
