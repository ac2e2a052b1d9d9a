#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;

// Asks for the label and the text colour of a new placeholder row. The
// colour only tints the row in the operator's list; playback passes over
// placeholders, so nothing of this reaches the output.
class PlatzhalterDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PlatzhalterDialog(QWidget* parent = nullptr);

    // Selects the whole label, so that typing replaces it. A key that is not
    // exactly one of the colour keys (letter case counts) selects "Standard".
    void werteSetzen(const QString& beschriftung, const QString& farbname);
    // As typed, not trimmed: what a blank label means is the caller's call.
    QString beschriftung() const;
    // The colour key of the current item; empty for "Standard".
    QString farbname() const;

    // A 16 x 16 swatch of the key's colour inside a one-pixel grey frame;
    // transparent inside for every other key, the empty one included.
    static QIcon farbsymbol(const QString& farbname);
    // The keys in the order of the colour box and the playlist's colour
    // menu, beginning with the empty key of "Standard".
    static QStringList farbschluessel();

private:
    QLineEdit* beschriftungFeld;
    QComboBox* farbAuswahl;
};
