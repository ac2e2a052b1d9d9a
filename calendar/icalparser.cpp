#include "calendar/icalparser.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QTimeZone>
#include <QtGlobal>

#include <QHash>

#include <algorithm>
#include <optional>

// The reader's messages reach the operator in the calendar tab's import
// summary: they speak the interface's language; the file's own words (titles,
// zone names, property names) are put in as they are.

namespace {

QString meldungKeinAnfang()
{
    return QCoreApplication::translate("IcalParser", "Die Datei beginnt nicht mit BEGIN:VCALENDAR.");
}

QString meldungKeinEnde()
{
    return QCoreApplication::translate("IcalParser", "Die Datei endet nicht mit END:VCALENDAR - vermutlich unvollständig.");
}
const QLatin1String kalenderAnfang("BEGIN:VCALENDAR");

const QString formatMitZone = QStringLiteral("yyyyMMddTHHmmsst");

bool zeilenende(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool fortsetzungszeichen(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Decides whether the first unfolded line, trimmed, begins with
// BEGIN:VCALENDAR while the text arrives piece by piece, so that a large
// file of another kind is refused after its first bytes. It follows the
// unfolding rules of zeilenZusammenfuegen: every CR and LF ends a part (the
// empty part between CR and LF is dropped like any empty line), and later
// parts beginning with a blank or a tab still belong to the first line.
class AnfangsPruefung
{
public:
    std::optional<bool> weiter(QStringView stueck)
    {
        for (QChar c : stueck) {
            if (zeilenende(c)) {
                teilAnfang = true;
                continue;
            }
            if (teilAnfang) {
                teilAnfang = false;
                if (zeileBegonnen) {
                    if (fortsetzungszeichen(c))
                        continue; // the fold character itself is dropped
                    return entscheiden(); // a new line: the first one is complete
                }
                zeileBegonnen = true;
            }
            if (kopf.isEmpty() && c.isSpace())
                continue; // leading white space goes with the trimming
            kopf.append(c);
            if (kopf.size() == kalenderAnfang.size())
                return entscheiden(); // later text cannot change these characters
        }
        return std::nullopt;
    }

    bool entscheiden() const { return kopf == kalenderAnfang; }

private:
    bool teilAnfang = true;
    bool zeileBegonnen = false;
    QString kopf; // the first line from its first non-blank, at most 15 characters
};

QDateTime mitFormatLesen(const QString& wert, const QString& format)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    return QDateTime::fromString(wert, format, 1900);
#else
    // Before 6.7 the parser has no base-year argument; the dialect's years
    // have four digits, which read the same either way.
    return QDateTime::fromString(wert, format);
#endif
}

int ziffern(const QString& s, int ab, int anzahl)
{
    int wert = 0;
    for (int i = ab; i < ab + anzahl; ++i) {
        const char16_t c = s.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        wert = wert * 10 + (c - u'0');
    }
    return wert;
}

// The dialect's own form "yyyyMMddTHHmmssZ" read by hand: Qt's format parser
// gives the same result for it but costs most of the time of a large file.
// Anything else, or an impossible date or time, goes to Qt's parser.
QDateTime utcSchnellLesen(const QString& s)
{
    if (s.size() != 16 || s.at(8) != QLatin1Char('T') || s.at(15) != QLatin1Char('Z'))
        return {};
    const int jahr = ziffern(s, 0, 4), monat = ziffern(s, 4, 2), tag = ziffern(s, 6, 2);
    const int stunde = ziffern(s, 9, 2), minute = ziffern(s, 11, 2), sekunde = ziffern(s, 13, 2);
    if (jahr < 1 || monat < 0 || tag < 0 || stunde < 0 || minute < 0 || sekunde < 0)
        return {};
    const QDate datum(jahr, monat, tag);
    const QTime zeit(stunde, minute, sekunde);
    if (!datum.isValid() || !zeit.isValid())
        return {};
    return QDateTime(datum, zeit, Qt::UTC);
}

// An event while it is read, with what decides whether and how it may be
// taken over beyond the fields it carries.
struct LaufenderTermin
{
    IcalTermin termin;
    bool ganztaegig = false;   // a start or end without a clock time
    bool wiederholt = false;   // RRULE, RDATE or EXDATE: the file means more than one appointment
    QString unbekannteZone;    // a TZID no zone database here knows
    QString dauer;             // DURATION, the end's other form; DTEND wins when both stand
};

// The parameters between the property name and the colon, names upper-cased,
// quotes around values removed.
QHash<QString, QString> parameterLesen(QStringView kopf)
{
    QHash<QString, QString> parameter;
    const qsizetype semikolon = kopf.indexOf(QLatin1Char(';'));
    if (semikolon < 0)
        return parameter;
    const QList<QStringView> teile = kopf.mid(semikolon + 1).split(QLatin1Char(';'));
    for (QStringView teil : teile) {
        const qsizetype gleich = teil.indexOf(QLatin1Char('='));
        if (gleich <= 0)
            continue;
        QStringView wert = teil.mid(gleich + 1).trimmed();
        if (wert.size() >= 2 && wert.startsWith(QLatin1Char('"')) && wert.endsWith(QLatin1Char('"')))
            wert = wert.mid(1, wert.size() - 2);
        parameter.insert(teil.left(gleich).trimmed().toString().toUpper(), wert.toString());
    }
    return parameter;
}

// A date without a clock time, the form of all-day events.
bool nurDatum(const QString& wert, const QHash<QString, QString>& parameter)
{
    if (parameter.value(QStringLiteral("VALUE")).compare(QLatin1String("DATE"), Qt::CaseInsensitive) == 0)
        return true;
    const QString text = wert.trimmed();
    return text.size() == 8 && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

// The zone a TZID names: an IANA id, else a Windows name as calendar
// programs on Windows write it; invalid when neither is known.
QTimeZone zoneZu(const QString& kennung)
{
    const QByteArray id = kennung.trimmed().toUtf8();
    if (id.isEmpty())
        return QTimeZone();
    if (QTimeZone::isTimeZoneIdAvailable(id))
        return QTimeZone(id);
    const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(id);
    if (!iana.isEmpty() && QTimeZone::isTimeZoneIdAvailable(iana))
        return QTimeZone(iana);
    return QTimeZone();
}

struct Kalendereigenschaften
{
    QString prodid;
    QString name;
    QString quelle;
};

// A start or end: a date alone marks an all-day event, a TZID no zone
// database knows is kept to name it; neither gives a time.
QDateTime zeitpunktLesen(LaufenderTermin& l, const QString& wert, const QHash<QString, QString>& parameter)
{
    if (nurDatum(wert, parameter)) {
        l.ganztaegig = true;
        return QDateTime();
    }
    const QString zone = parameter.value(QStringLiteral("TZID"));
    if (!zone.trimmed().isEmpty() && !zoneZu(zone).isValid() && !wert.trimmed().endsWith(QLatin1Char('Z'))) {
        l.unbekannteZone = zone.trimmed();
        return QDateTime();
    }
    return IcalParser::zeitstempelLesen(wert, zone);
}

void terminEigenschaft(LaufenderTermin& l, const QString& name, const QString& wert,
                       const QHash<QString, QString>& parameter)
{
    IcalTermin& t = l.termin;
    if (name == QLatin1String("UID"))
        t.uid = wert.trimmed();
    else if (name == QLatin1String("DTSTART"))
        t.start = zeitpunktLesen(l, wert, parameter);
    else if (name == QLatin1String("DTEND"))
        t.ende = zeitpunktLesen(l, wert, parameter);
    else if (name == QLatin1String("DURATION"))
        l.dauer = wert;
    else if (name == QLatin1String("RRULE") || name == QLatin1String("RDATE") || name == QLatin1String("EXDATE"))
        l.wiederholt = true;
    else if (name == QLatin1String("SUMMARY"))
        t.titel = IcalParser::demaskieren(wert);
    else if (name == QLatin1String("LOCATION"))
        t.ort = IcalParser::demaskieren(wert);
    else if (name == QLatin1String("DESCRIPTION"))
        t.beschreibung = IcalParser::demaskieren(wert);
    else if (name == QLatin1String("CATEGORIES"))
        t.kategorie = IcalParser::demaskieren(wert);
    else if (name == QLatin1String("LAST-MODIFIED"))
        t.geaendert = IcalParser::zeitstempelLesen(wert);
    else if (name == QLatin1String("STATUS"))
        t.abgesagt = QStringView(wert).trimmed().compare(QLatin1String("CANCELLED"), Qt::CaseInsensitive) == 0;
    else if (name == QLatin1String("X-SERIE-ID"))
        t.serieKennung = wert.trimmed();
    else if (name == QLatin1String("X-SERIE-MUSTER"))
        t.serieMuster = wert.trimmed();
}

void kalenderEigenschaft(IcalDatei& d, Kalendereigenschaften& k, const QString& name, const QString& wert)
{
    if (name == QLatin1String("PRODID"))
        k.prodid = IcalParser::demaskieren(wert);
    else if (name == QLatin1String("X-WR-CALNAME"))
        k.name = IcalParser::demaskieren(wert);
    else if (name == QLatin1String("X-EXPORT-QUELLE"))
        k.quelle = wert.trimmed();
    else if (name == QLatin1String("X-EXPORT-UMFANG"))
        d.umfang = wert.trimmed();
    else if (name == QLatin1String("X-EXPORT-STICHTAG"))
        d.stichtag = IcalParser::zeitstempelLesen(wert);
}

// "Termin 3" or, with a title, "Termin 3 „Gemeindefest“".
QString terminName(const IcalTermin& t, int nummer)
{
    const QString titel = t.titel.trimmed();
    if (titel.isEmpty())
        return QCoreApplication::translate("IcalParser", "Termin %1").arg(nummer);
    return QCoreApplication::translate("IcalParser", "Termin %1 „%2“").arg(QString::number(nummer), titel);
}

void terminAbschliessen(IcalDatei& d, const LaufenderTermin& l, int nummer)
{
    IcalTermin t = l.termin;
    // The end may come as a duration, before or after the start.
    if (!t.ende.isValid() && !l.dauer.isEmpty())
        t.ende = IcalParser::endeAusDauer(t.start, l.dauer);
    // A date-only event would need a time of day it does not have, a zone
    // nobody knows would give a wrong one: both are named with the reason.
    if (l.ganztaegig) {
        d.uebersprungen << QCoreApplication::translate("IcalParser", "%1: ganztägig").arg(terminName(t, nummer));
        return;
    }
    if (!l.unbekannteZone.isEmpty()) {
        d.uebersprungen << QCoreApplication::translate("IcalParser", "%1: unbekannte Zeitzone %2").arg(terminName(t, nummer), l.unbekannteZone);
        return;
    }
    QStringList fehlend;
    if (t.uid.isEmpty())
        fehlend << QStringLiteral("UID");
    if (!t.start.isValid())
        fehlend << QStringLiteral("DTSTART");
    if (!t.ende.isValid())
        fehlend << QStringLiteral("DTEND");
    if (t.titel.isEmpty())
        fehlend << QStringLiteral("SUMMARY");
    if (!fehlend.isEmpty())
        d.uebersprungen << QCoreApplication::translate("IcalParser", "%1: fehlende Angabe(n) %2")
                               .arg(terminName(t, nummer), fehlend.join(QStringLiteral(", ")));
    else if (t.abgesagt)
        d.abgesagteTermine.append(t);
    else {
        d.termine.append(t);
        if (l.wiederholt)
            d.mitWiederholung << t.titel;
    }
}

// The text after the last "@" of the first UID that has one.
QString quelleAusUids(const IcalDatei& d)
{
    for (const QList<IcalTermin>* liste : {&d.termine, &d.abgesagteTermine}) {
        for (const IcalTermin& t : *liste) {
            const qsizetype at = t.uid.lastIndexOf(QLatin1Char('@'));
            if (at < 0)
                continue;
            const QString rest = t.uid.mid(at + 1).trimmed();
            if (!rest.isEmpty())
                return rest;
        }
    }
    return {};
}

} // namespace

IcalDatei IcalParser::ausDateiLesen(const QString& pfad)
{
    IcalDatei d;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        d.fehler = datei.errorString();
        return d;
    }
    // Only the start is read until it shows a calendar.
    constexpr qint64 stueckGroesse = 64 * 1024;
    const QByteArray bom("\xEF\xBB\xBF");
    QByteArray bytes;
    QStringDecoder dekodierer(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    AnfangsPruefung pruefung;
    std::optional<bool> kalender;
    while (!kalender) {
        QByteArray stueck = datei.read(stueckGroesse);
        if (stueck.isEmpty())
            break;
        const bool erstesStueck = bytes.isEmpty();
        bytes += stueck;
        if (erstesStueck && stueck.startsWith(bom))
            stueck.remove(0, bom.size());
        kalender = pruefung.weiter(QString(dekodierer.decode(stueck)));
    }
    if (kalender == false) {
        d.fehler = meldungKeinAnfang();
        return d;
    }
    bytes += datei.readAll();
    if (bytes.startsWith(bom))
        bytes.remove(0, bom.size());
    QStringDecoder ganz(QStringConverter::Utf8);
    const QString text = ganz.decode(bytes);
    IcalDatei gelesen = ausTextLesen(text);
    gelesen.ungueltigeZeichen = ganz.hasError();
    return gelesen;
}

QStringList IcalParser::zeilenZusammenfuegen(const QString& text)
{
    // Every CR and every LF ends a part. A CR LF pair thus leaves an empty
    // part between them, which is dropped like every empty line, so this
    // gives the same lines as turning CR LF and lone CR into LF first.
    QStringList zeilen;
    const qsizetype laenge = text.size();
    const auto teil = [&](qsizetype von, qsizetype bis) {
        if (bis == von)
            return;
        if (fortsetzungszeichen(text.at(von)) && !zeilen.isEmpty())
            zeilen.last().append(QStringView(text).mid(von + 1, bis - von - 1));
        else
            zeilen.append(text.mid(von, bis - von));
    };
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < laenge; ++i) {
        if (zeilenende(text.at(i))) {
            teil(anfang, i);
            anfang = i + 1;
        }
    }
    teil(anfang, laenge);
    return zeilen;
}

QString IcalParser::demaskieren(const QString& wert)
{
    if (!wert.contains(QLatin1Char('\\')))
        return wert;
    QString ergebnis;
    ergebnis.reserve(wert.size());
    const qsizetype laenge = wert.size();
    for (qsizetype i = 0; i < laenge; ++i) {
        const QChar c = wert.at(i);
        if (c == QLatin1Char('\\') && i + 1 < laenge) {
            const QChar folgt = wert.at(++i);
            ergebnis.append((folgt == QLatin1Char('n') || folgt == QLatin1Char('N')) ? QChar(u'\n') : folgt);
        } else {
            ergebnis.append(c);
        }
    }
    return ergebnis;
}

QDateTime IcalParser::endeAusDauer(const QDateTime& start, const QString& dauer)
{
    if (!start.isValid())
        return {};
    // dur-value: ["+"] "P" ( n "W" | [n "D"] [ "T" [n "H"] [n "M"] [n "S"] ] ),
    // each unit at most once and in this order, at least one of them.
    QString text = dauer.trimmed().toUpper();
    if (text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    if (!text.startsWith(QLatin1Char('P')))
        return {};
    const QString tageEinheiten = QStringLiteral("WD");
    const QString zeitEinheiten = QStringLiteral("HMS");
    qint64 tage = 0;
    qint64 sekunden = 0;
    bool zeitteil = false;
    bool zeitteilMitWert = false;
    int naechsteEinheit = 0; // position in "WD" or "HMS", so no unit comes twice or back
    int einheiten = 0;
    qsizetype i = 1;
    while (i < text.size()) {
        if (text.at(i) == QLatin1Char('T')) {
            if (zeitteil)
                return {};
            zeitteil = true;
            naechsteEinheit = 0;
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < text.size() && text.at(j).isDigit() && text.at(j).unicode() < 128)
            ++j;
        if (j == i || j == text.size() || j - i > 9)
            return {};
        const qint64 zahl = text.mid(i, j - i).toLongLong();
        const QString& erlaubt = zeitteil ? zeitEinheiten : tageEinheiten;
        const qsizetype stelle = erlaubt.indexOf(text.at(j));
        if (stelle < naechsteEinheit)
            return {};
        if (!zeitteil && text.at(j) == QLatin1Char('W') && j + 1 != text.size())
            return {};
        naechsteEinheit = int(stelle) + 1;
        ++einheiten;
        switch (text.at(j).unicode()) {
        case 'W': tage += 7 * zahl; break;
        case 'D': tage += zahl; break;
        case 'H': sekunden += 3600 * zahl; break;
        case 'M': sekunden += 60 * zahl; break;
        default: sekunden += zahl; break;
        }
        if (zeitteil)
            zeitteilMitWert = true;
        i = j + 1;
    }
    if (einheiten == 0 || (zeitteil && !zeitteilMitWert))
        return {};
    return start.addDays(tage).addSecs(sekunden);
}

QDateTime IcalParser::zeitstempelLesen(const QString& wert)
{
    return zeitstempelLesen(wert, QString());
}

QDateTime IcalParser::zeitstempelLesen(const QString& wert, const QString& zone)
{
    const QString text = wert.trimmed();
    QDateTime zeit = utcSchnellLesen(text);
    if (!zeit.isValid())
        zeit = mitFormatLesen(text, formatMitZone);
    if (zeit.isValid())
        return zeit.toLocalTime();
    // Without a zone letter the clock reading belongs to the named zone, or
    // without one to this computer's. It is read as UTC first (with a "Z"
    // added; a last digit keeps the letter from completing some other zone
    // text) and then placed in the zone.
    if (text.isEmpty() || !text.back().isDigit())
        return QDateTime();
    const QDateTime uhr = mitFormatLesen(text + QLatin1Char('Z'), formatMitZone);
    if (!uhr.isValid())
        return QDateTime();
    const QTimeZone ort = zone.trimmed().isEmpty() ? QTimeZone::systemTimeZone() : zoneZu(zone);
    if (!ort.isValid())
        return QDateTime();
    QDateTime ortszeit(uhr.date(), uhr.time(), ort);
    if (!ortszeit.isValid()) {
        // The hour skipped by a switch to summer time: it is counted with the
        // offset in force before the switch, so 02:30 becomes 03:30.
        const int vorher = ort.offsetFromUtc(uhr.addDays(-1));
        ortszeit = uhr.addSecs(-vorher);
    }
    return ortszeit.toLocalTime();
}

IcalDatei IcalParser::ausTextLesen(const QString& text)
{
    IcalDatei d;
    const QStringList zeilen = zeilenZusammenfuegen(text);
    if (zeilen.isEmpty() || !QStringView(zeilen.first()).trimmed().startsWith(kalenderAnfang)) {
        d.fehler = meldungKeinAnfang();
        return d;
    }
    const bool endeDa = std::any_of(zeilen.cbegin(), zeilen.cend(), [](const QString& z) {
        return QStringView(z).trimmed().startsWith(QLatin1String("END:VCALENDAR"));
    });
    if (!endeDa) {
        d.fehler = meldungKeinEnde();
        return d;
    }

    Kalendereigenschaften kalender;
    LaufenderTermin aktuell;
    int zaehler = 0;
    bool imTermin = false;
    for (const QString& zeile : zeilen) {
        const QStringView getrimmt = QStringView(zeile).trimmed();
        if (getrimmt == QLatin1String("BEGIN:VEVENT")) {
            // An unfinished event before is dropped without a message.
            aktuell = LaufenderTermin();
            ++zaehler;
            imTermin = true;
            continue;
        }
        if (getrimmt == QLatin1String("END:VEVENT")) {
            // The record stays as it is: a second END appends it again.
            terminAbschliessen(d, aktuell, zaehler);
            imTermin = false;
            continue;
        }
        const qsizetype doppelpunkt = zeile.indexOf(QLatin1Char(':'));
        if (doppelpunkt <= 0)
            continue;
        const QStringView kopf = QStringView(zeile).left(doppelpunkt);
        QStringView name = kopf;
        const qsizetype semikolon = name.indexOf(QLatin1Char(';'));
        if (semikolon >= 0)
            name = name.left(semikolon);
        name = name.trimmed();
        if (name.isEmpty())
            continue;
        const QString eigenschaft = name.toString().toUpper();
        const QString wert = zeile.mid(doppelpunkt + 1);
        if (imTermin)
            terminEigenschaft(aktuell, eigenschaft, wert, parameterLesen(kopf));
        else
            kalenderEigenschaft(d, kalender, eigenschaft, wert);
    }

    if (!kalender.quelle.isEmpty()) {
        d.quelle = kalender.quelle;
        d.quelleAusDatei = true;
    } else {
        d.quelle = quelleAusUids(d);
        if (d.quelle.isEmpty())
            d.quelle = kalender.prodid;
        if (d.quelle.isEmpty())
            d.quelle = QStringLiteral("unbekannt");
    }
    d.kalenderName = kalender.name.isEmpty() ? kalender.prodid : kalender.name;
    d.gueltig = true;
    return d;
}
