#pragma once

#include "database/database.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A database file in its own temporary folder, opened with the full schema;
// the folder and everything in it goes away with the object.
class TestDatenbank
{
public:
    TestDatenbank();

    bool offen() const { return geoeffnet; }
    const QString& fehler() const { return oeffnenFehler; }
    Database& db() { return *datenbank; }
    Database* operator->() { return datenbank.get(); }
    QString pfad() const { return dateipfad; }
    QString ordner() const { return verzeichnis.path(); }

private:
    QTemporaryDir verzeichnis;
    QString dateipfad;
    std::unique_ptr<Database> datenbank;
    bool geoeffnet = false;
    QString oeffnenFehler;
};
