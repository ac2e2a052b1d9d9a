#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>

class QAbstractButton;
class QPushButton;
class QScreen;

// A box of the start on the operator's screen that always fits it with its
// buttons in view: a short summary on top, the details beneath it in a
// part that scrolls, the buttons at the bottom (stacked when side by side
// they would be wider than the screen). The texts are plain text. Its
// texts are also its properties "meldung" and "einzelheiten".
class Oeffnungsbox : public QDialog
{
    Q_OBJECT

public:
    Oeffnungsbox(QMessageBox::Icon symbol, const QString& zusammenfassung, const QString& einzelheiten,
                 QWidget* eltern = nullptr);

    // A button that answers the box, or (`antwortet` false) one that opens
    // something beside it and leaves the box open.
    QPushButton* knopf(const QString& text, QDialogButtonBox::ButtonRole rolle, bool antwortet = true);
    // Enter takes it.
    void standard(QPushButton* knopf);
    // The button that answered the box; null when it was closed otherwise.
    QAbstractButton* geklickt() const { return gedrueckt; }

    // Shows the box laid out for `schirm` (its available area) and waits
    // for the answer.
    int exec() override;

    // Lays the box out to fit the available area of `schirm`.
    void einpassen(const QScreen* schirm);

private:
    QDialogButtonBox* knoepfe = nullptr;
    QAbstractButton* gedrueckt = nullptr;
};
