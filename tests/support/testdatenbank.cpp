/*
 * Opens a database file in the given or temporary folder; a missing folder leaves it unopened,
 * without error text.
 */
#include "support/testdatenbank.h"

#include <QDir>

TestDatenbank::TestDatenbank(const QString& ordner)
    : eigenerOrdner(ordner)
    , dateipfad(QDir(this->ordner()).filePath(QStringLiteral("vesperon.sqlite3")))
    , datenbank(std::make_unique<Database>(dateipfad))
{
    geoeffnet = (ordner.isEmpty() ? verzeichnis.isValid() : QDir(ordner).exists()) && datenbank->oeffnen(&oeffnenFehler);
}
