#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// The files an import did not take, each with its reason in words the
// operator reads, and for a file of a kind the program does not take the
// kinds it does. Importers fill it; the windows show it.
class Importbericht
{
    Q_DECLARE_TR_FUNCTIONS(Importbericht)

public:
    // Notes a refused file with the importer's error text; the reason is
    // told anew for a missing file and a kind the program does not take.
    void abgelehnt(const QString& pfad, const QString& fehler);
    void uebernehmen(const Importbericht& anderer);

    bool leer() const { return eintraege.isEmpty(); }
    int anzahl() const { return static_cast<int>(eintraege.size()); }
    // One line per file, "• name: reason", in the order noted.
    QStringList zeilen() const;
    // The heading, then the kinds the program takes where a file was of
    // another kind, then the lines.
    QString text(const QString& kopf) const;

    // `text` under the heading that counts the files not imported, and the
    // box title for it.
    QString importText() const;
    static QString titel();

    // "Bilder (jpg, …), Videos (…), Ton (…) und Dokumente (…)", translated,
    // or as the German source for the message log.
    static QString unterstuetzteArten(bool uebersetzt = true);

private:
    struct Eintrag
    {
        QString name;
        QString grund;
    };
    QList<Eintrag> eintraege;
    bool artFehlt = false;
};
