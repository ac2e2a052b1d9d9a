#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Where the operator works in one window: the widget that last took the
// keys there, by the operator's hand or by the program answering the
// operator (a typed reference that hands the keys to the verse list). A
// button is no such place: a click takes the keys only for the click. While
// a hold is on, the program moves the keys on its own behalf (a tab
// following the playlist); that moves no place. After a live action the
// keys go back to the place.
class Arbeitsplatz : public QObject
{
    Q_OBJECT

public:
    explicit Arbeitsplatz(QWidget* fenster, QObject* parent = nullptr);

    // Focus changes between `halten` and the matching `loslassen` are the
    // program's own; holds nest. Where the keys are as the first hold
    // begins (a key pressed there) is the operator's place.
    void halten();
    void loslassen();

    // Another tab came to the front, not under a hold: its own focus widget
    // counts from now on, until the keys go somewhere else.
    void reiterGewechselt();

    // The place when it can take the keys now: alive, shown and enabled in
    // the window; else null (the current tab's rule then applies).
    QWidget* platz() const;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void fokusGewechselt(QWidget* neu);

    QPointer<QWidget> fenster;
    QPointer<QWidget> gemerkt;
    int gehalten = 0;
    bool reiterGewaehlt = false;
};
