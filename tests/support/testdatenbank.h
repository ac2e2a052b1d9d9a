#pragma once

#include "database/database.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A database file in its own temporary folder, opened with the full schema;
// the folder and everything in it goes away with the object. Given a folder
// (a small disk of a test's own), the file lies there instead and stays.
class TestDatenbank
{
public:
    explicit TestDatenbank(const QString& ordner = QString());

    bool offen() const { return geoeffnet; }
    const QString& fehler() const { return oeffnenFehler; }
    Database& db() { return *datenbank; }
    Database* operator->() { return datenbank.get(); }
    QString pfad() const { return dateipfad; }
    QString ordner() const { return eigenerOrdner.isEmpty() ? verzeichnis.path() : eigenerOrdner; }

private:
    QTemporaryDir verzeichnis;
    QString eigenerOrdner;
    QString dateipfad;
    std::unique_ptr<Database> datenbank;
    bool geoeffnet = false;
    QString oeffnenFehler;
};
