#pragma once

#include <QIODevice>

// Reads another device and stops with a read error once a run of bytes
// without any '<' grows past a limit. The XML stream reader hands over a text
// node only as a whole, however long: a file with one text of hundreds of
// megabytes would sit in memory twice over before anyone could look at its
// length. Behind this device the reader sees the file end there instead.
class Textlaufgrenze : public QIODevice
{
public:
    Textlaufgrenze(QIODevice* quelle, qint64 hoechstens);

    // Whether the limit was passed; nothing was read beyond that point.
    bool ueberschritten() const { return zuLang; }
    // Starts again at the beginning of the source.
    bool zuruecksetzen();

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* daten, qint64 hoechstensLesen) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice* quelle;
    qint64 grenze;
    qint64 lauf = 0;
    bool zuLang = false;
};
