#pragma once

#include "app/fundbuerobestand.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;

// The lost-and-found of a catalogue as a window: what lies there by kind,
// what names it and why it is there; a row chosen can be put back into its
// list, exported to a file, or discarded after a question. Opened on a
// copy the start has not taken yet, it only shows and exports.
class Fundbuerofenster : public QDialog
{
    Q_OBJECT

public:
    Fundbuerofenster(const QString& katalog, bool nurLesen, QWidget* eltern = nullptr);
    ~Fundbuerofenster() override;

    // The tables into which rows went back while the window was open. They
    // went in through the window's own connection: whoever lists those
    // tables reads them again.
    QStringList zurueckgelegteTabellen() const { return zurueck; }

private:
    void fuellen();
    qint64 gewaehlt() const;
    void zuruecklegen();
    void exportieren();
    void verwerfen();

    std::unique_ptr<Fundbuerobestand> bestand;
    QTableWidget* tabelle = nullptr;
    QLabel* meldung = nullptr;
    QPushButton* zurueckKnopf = nullptr;
    QPushButton* exportKnopf = nullptr;
    QPushButton* verwerfenKnopf = nullptr;
    QStringList zurueck;
};
