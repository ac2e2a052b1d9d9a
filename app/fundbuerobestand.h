#pragma once

#include "app/datenart.h"
#include "database/dateiverbindung.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// What lies in the lost-and-found of a catalogue (or of a copy built from
// a damaged one), in the operator's words: each row's kind, what names it
// (a song's title, a picture's file, a keyword), why it is there; and the
// three things the operator may do with it: put it back into its table,
// export it, discard it. Nothing leaves the lost-and-found unless asked.
class Fundbuerobestand
{
    Q_DECLARE_TR_FUNCTIONS(Fundbuerobestand)

public:
    struct Eintrag
    {
        qint64 id = 0;        // the row of the lost-and-found
        QString tabelle;      // where it came from; empty where unknown
        qint64 zeile = 0;     // its row id there; 0 where unknown
        Datenart::Art art = Datenart::Art::Weitere;
        QString artText;      // "Ein Lied"
        QString bezeichnung;  // what names it: title, file, name, or what it belongs to
        QString grund;        // why it lies here, in the operator's words
        QStringList spalten;  // the columns of its table, where known and matching
        QList<QVariant> werte;
        bool lesbar = false;  // the values were read as kept
    };

    // Whether a row went back, and why not.
    struct Ergebnis
    {
        bool ok = false;
        QString warum;
    };

    // The lost-and-found of the catalogue at `pfad`; `nurLesen` opens it
    // so that nothing is written to the file (a copy not yet taken).
    Fundbuerobestand(const QString& pfad, bool nurLesen);
    ~Fundbuerobestand();
    Fundbuerobestand(const Fundbuerobestand&) = delete;
    Fundbuerobestand& operator=(const Fundbuerobestand&) = delete;

    bool offen() const;
    bool nurLesen() const { return lesend; }

    // Every row, in the order they were laid aside.
    QList<Eintrag> liste() const;
    // Puts row `id` back into its table, with its values and id, where its
    // table takes it (its parent there, no row in its place); it then
    // leaves the lost-and-found. Otherwise it stays, and `warum` says why.
    Ergebnis zuruecklegen(qint64 id);
    // Removes row `id` from the lost-and-found for good.
    Ergebnis verwerfen(qint64 id);
    // The rows `ids` as a JSON document the operator can keep: kind, name,
    // reason, table, row id and each column's value.
    QByteArray exportieren(const QList<qint64>& ids) const;

private:
    struct Verweis
    {
        QString eltern;
        QStringList von;
        QStringList nach;
    };

    QStringList spaltenVon(const QString& tabelle) const;
    QList<Verweis> verweiseVon(const QString& tabelle) const;
    QString bezeichnen(const QString& tabelle, const QStringList& spalten, const QList<QVariant>& werte) const;
    // The values of `v`'s columns in `werte`; empty where one is missing.
    static QList<QVariant> schluesselVon(const Verweis& v, const QStringList& spalten, const QList<QVariant>& werte);
    // The parent row `schluessel` names, its column `spalte` (empty: 1).
    QSqlQuery elternSuchen(const Verweis& v, const QString& spalte, const QList<QVariant>& schluessel) const;
    QString elternName(const Verweis& v, const QList<QVariant>& schluessel) const;
    QString fehlendeEltern(const QString& tabelle, const QStringList& spalten, const QList<QVariant>& werte) const;
    Eintrag lesen(qint64 id) const;

    std::unique_ptr<Dateiverbindung> verbindung;
    bool lesend = false;
};
