#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>

class QWidget;

// The picture of the text page that stands on the output, drawn once when
// the transition into it started and reused as the old picture of the next
// change. A page of large text takes longer to draw than a transition may
// take to start, and each change would otherwise draw it twice: as the new
// picture of its own transition and as the old one of the next.
//
// A kept picture is given out only while it can be nothing but a fresh
// drawing of the page: the same page is current, at the same size and pixel
// ratio, and nothing has changed the page stack since. The output window
// reports the changes it makes (`verwerfen`); what happens to the widgets of
// the page stack (children added or removed, shown or hidden, moved or
// resized, a new style, font or palette) is seen here as well.
class Seitenbild : public QObject
{
public:
    // Watches `seiten` and every widget that comes into it.
    Seitenbild(QWidget* seiten, QObject* parent);

    // The kept picture of `seite` at the page stack's present size; a null
    // picture when there is none or it may be out of date.
    QPixmap fuer(const QWidget* seite) const;
    // Keeps `bild` as the picture of `seite` as it stands now.
    void merken(const QWidget* seite, const QPixmap& bild);
    // Lets the kept picture go.
    void verwerfen();

    // Children added to a widget on screen are shown by Qt only in the next
    // turn of the event loop, and the layout places them only then: a picture
    // drawn at once would lack the new text. Does both now for `seite` and
    // the widgets its layouts hold, as the event loop would.
    static void fertigstellen(QWidget* seite);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void beobachten(QObject* objekt);

    QWidget* seiten = nullptr;
    QPixmap bild;
    QPointer<const QWidget> seite;
};
