#include "bible/stellenleser.h"

#include "bible/buchnamen.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Stellenleser {

namespace {

// A number that does not fit an int counts as 0, as an absent one does.
int zahl(const QString& ziffern)
{
    bool ok = false;
    const int wert = ziffern.toInt(&ok, 10);
    return ok ? wert : 0;
}

} // namespace

QString vereinfacht(const QString& text)
{
    // A leading ordinal such as "1-е" or "1 я" stands for its digit alone.
    static const QRegularExpression ordnungszahl(QStringLiteral("^(\\d)\\s*-?\\s*[ея](?=\\s)"));
    // The Russian gospels are named "От Матфея" ("according to Matthew");
    // a reader writes them "Матфея" or "Матф", without the leading word.
    static const QRegularExpression evangelium(QStringLiteral("^от\\s+"));
    QString s = text.toLower();
    s.replace(ordnungszahl, QStringLiteral("\\1"));
    s.remove(evangelium);
    s.remove(QRegularExpression(QStringLiteral("[\\s.\\-]")));
    return s;
}

int buchFinden(const QString& buchteil, const QList<BuchInfo>& buecher)
{
    const QString teil = buchteil.trimmed();
    if (teil.isEmpty())
        return -1;
    for (qsizetype i = 0; i < buecher.size(); ++i) {
        if (buecher.at(i).name.startsWith(teil, Qt::CaseInsensitive))
            return int(i);
    }
    const QString einfach = vereinfacht(teil);
    if (einfach.isEmpty())
        return -1;
    for (qsizetype i = 0; i < buecher.size(); ++i) {
        if (vereinfacht(buecher.at(i).name).startsWith(einfach))
            return int(i);
    }
    return -1;
}

Ergebnis lesen(const QString& text, const QList<BuchInfo>& buecher)
{
    // Group 1 the book (it holds a letter and may begin with a digit, as in
    // "1 Kor"), 2 the chapter, 3 its verse, 4 the number after the hyphen,
    // 5 the verse after that number.
    static const QRegularExpression muster(QStringLiteral(
        "^(.*?\\p{L}.*?)\\s*(\\d+)(?:\\s*[,:.]\\s*(\\d+))?(?:\\s*-\\s*(\\d+)(?:\\s*[,:.]\\s*(\\d+))?)?\\s*$"));

    Ergebnis e;
    QString stelle = text.trimmed();
    stelle.replace(QChar(0x2013), QLatin1Char('-'));
    stelle.replace(QChar(0x2014), QLatin1Char('-'));
    stelle = stelle.simplified();
    if (stelle.isEmpty()) {
        e.fehler = QCoreApplication::translate("Stellenleser", "Bitte eine Stelle eingeben, z. B. „Joh 3,16“.");
        return e;
    }

    const QRegularExpressionMatch m = muster.match(stelle);
    if (!m.hasMatch()) {
        e.fehler = QCoreApplication::translate(
            "Stellenleser", "Die Stelle ist nicht verständlich. Beispiele: „Joh 3,16“, „Joh 3,16-18“, „Ps 23“.");
        return e;
    }

    int index = buchFinden(m.captured(1), buecher);
    if (index < 0) {
        // The field's example names the book as the interface does, so a
        // translation's book is found by that name too, once its own names
        // found nothing.
        QList<BuchInfo> oberflaeche = buecher;
        for (BuchInfo& buch : oberflaeche)
            buch.name = buchnameDerOberflaeche(buch.standardBuchnummer);
        index = buchFinden(m.captured(1), oberflaeche);
    }
    if (index < 0) {
        e.fehler = QCoreApplication::translate("Stellenleser", "Das Buch „%1“ gibt es in dieser Bibel nicht.")
                       .arg(m.captured(1).trimmed());
        return e;
    }
    e.buchnummer = buecher.at(index).standardBuchnummer;
    e.buchname = buecher.at(index).name;

    e.kapitel = zahl(m.captured(2));
    e.vers = m.hasCaptured(3) ? zahl(m.captured(3)) : 0;
    const bool bereich = m.hasCaptured(4);
    const int ende = bereich ? zahl(m.captured(4)) : 0;
    const bool endvers = m.hasCaptured(5);
    const int endversnummer = endvers ? zahl(m.captured(5)) : -1;

    const QString kapitelUngueltig = QCoreApplication::translate("Stellenleser", "Die Kapitelangabe ist ungültig.");
    const QString endeVorAnfang =
        QCoreApplication::translate("Stellenleser", "Das Ende des Bereichs liegt vor seinem Anfang.");
    if (!bereich) {
        e.bisKapitel = e.kapitel;
        e.bisVers = e.vers;
        if (e.kapitel < 1)
            e.fehler = kapitelUngueltig;
    } else if (e.vers == 0) {
        if (endvers) {
            e.fehler = QCoreApplication::translate("Stellenleser",
                                                   "Ein Bereich beginnt mit einem Vers, z. B. „Ps 23,1-24,3“.");
        } else {
            e.bisKapitel = ende;
            e.bisVers = 0;
            if (e.kapitel < 1)
                e.fehler = kapitelUngueltig;
            else if (ende < e.kapitel)
                e.fehler = endeVorAnfang;
        }
    } else if (!endvers) {
        e.bisKapitel = e.kapitel;
        e.bisVers = ende;
        if (e.kapitel < 1)
            e.fehler = kapitelUngueltig;
        else if (ende < e.vers)
            e.fehler = endeVorAnfang;
    } else {
        e.bisKapitel = ende;
        e.bisVers = endversnummer;
        if (e.kapitel < 1)
            e.fehler = kapitelUngueltig;
        else if (ende < e.kapitel || (ende == e.kapitel && endversnummer < e.vers))
            e.fehler = endeVorAnfang;
        else if (ende > e.kapitel && endversnummer == 0)
            e.fehler = QCoreApplication::translate("Stellenleser", "Die Versangabe ist ungültig.");
    }
    e.gueltig = e.fehler.isEmpty();
    return e;
}

} // namespace Stellenleser
