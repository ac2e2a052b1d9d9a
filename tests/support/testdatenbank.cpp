#include "support/testdatenbank.h"

#include <QDir>

TestDatenbank::TestDatenbank()
    : dateipfad(QDir(verzeichnis.path()).filePath(QStringLiteral("vesperon.sqlite3")))
    , datenbank(std::make_unique<Database>(dateipfad))
{
    geoeffnet = verzeichnis.isValid() && datenbank->oeffnen(&oeffnenFehler);
}
