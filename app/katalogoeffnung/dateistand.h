#pragma once

#include <QByteArray>
#include <QString>

// A file as its bytes lie at one moment: which file it is (device and
// number), its size, when its content and its entry last changed, and the
// header SQLite keeps at its start (the change counter among it). Two
// looks that give the same state saw the same bytes: every write through
// any name moves the times or the header, a replacement changes the file.
// Where the system names no file number, no state is valid and nothing is
// taken as unchanged.
class Dateistand
{
public:
    static Dateistand von(const QString& pfad);

    bool gueltig() const { return m_gueltig; }
    // Equal only when both are valid and nothing about the file moved.
    bool operator==(const Dateistand& anderer) const;
    bool operator!=(const Dateistand& anderer) const { return !(*this == anderer); }

private:
    bool m_gueltig = false;
    quint64 m_geraet = 0;
    quint64 m_nummer = 0;
    qint64 m_groesse = -1;
    qint64 m_inhaltGeaendert = 0; // nanoseconds
    qint64 m_eintragGeaendert = 0; // nanoseconds
    QByteArray m_kopf;
};
