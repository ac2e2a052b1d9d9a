#include "bible/zefaniaparser.h"

#include "app/fehlertext.h"
#include "app/betriebsprotokoll.h"
#include "bible/buchnamen.h"
#include "bible/textlaufgrenze.h"
#include "bible/versifikation.h"
#include "database/database.h"
#include "database/transaktion.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <limits>

namespace {

// No book of the Bible has more chapters, no chapter more verses; a number
// above is no numbering but a crafted file, and every later step (the
// numbering check, the mapping) would walk up to it.
constexpr int hoechsteNummer = 999;
// The longest verse text kept, in characters after whitespace is simplified;
// the raw text read may be somewhat longer before the reading stops.
constexpr qsizetype versHoechstlaenge = 65536;
constexpr qsizetype rohtextHoechstlaenge = 16 * versHoechstlaenge;
// The longest run of bytes without markup the XML reader is given; beyond
// it, no text of the file could be kept anyway.
constexpr qint64 textlaufHoechstlaenge = 4 * rohtextHoechstlaenge;

// A number attribute; anything that is no decimal integer reads as 0, a
// positive one beyond 32 bits as the largest int, so that it is refused as
// too large rather than passed over.
int zahl(const QXmlStreamReader& xml, QLatin1StringView name)
{
    const QStringView roh = xml.attributes().value(name);
    bool ok = false;
    const int wert = roh.toInt(&ok);
    if (ok)
        return wert;
    const QStringView ziffern = roh.trimmed();
    const QStringView ohneVorzeichen = ziffern.startsWith(u'+') ? ziffern.mid(1) : ziffern;
    if (ohneVorzeichen.isEmpty())
        return 0;
    for (const QChar c : ohneVorzeichen) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    return std::numeric_limits<int>::max();
}

// The number as the file writes it, shortened for a message.
QString wieGeschrieben(const QXmlStreamReader& xml, QLatin1StringView name)
{
    const QString roh = xml.attributes().value(name).toString().trimmed();
    return roh.size() > 24 ? roh.left(24) + QStringLiteral("…") : roh;
}

// The reader's error in the operator's language; the reader's own English
// text goes to the operations log.
QString xmlFehlerText(const QXmlStreamReader& xml)
{
    switch (xml.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return QCoreApplication::translate("ZefaniaParser", "XML-Fehler in Zeile %1: Die Datei endet vorzeitig, sie ist wohl abgeschnitten.")
            .arg(xml.lineNumber());
    case QXmlStreamReader::UnexpectedElementError:
        return QCoreApplication::translate("ZefaniaParser", "XML-Fehler in Zeile %1: Ein Element steht an unerwarteter Stelle.").arg(xml.lineNumber());
    case QXmlStreamReader::NotWellFormedError:
    default:
        return QCoreApplication::translate("ZefaniaParser", "XML-Fehler in Zeile %1, Spalte %2: Die Datei ist kein wohlgeformtes XML.")
            .arg(QString::number(xml.lineNumber()), QString::number(xml.columnNumber()));
    }
}

QString nichtsGespeichert(const QString& grund)
{
    return QCoreApplication::translate("ZefaniaParser", "%1 Es wurde nichts gespeichert.").arg(grund);
}

// Problems of the import are listed one after the other.
void anhaengen(QString* meldung, const QString& text)
{
    if (!meldung)
        return;
    if (meldung->isEmpty())
        *meldung = text;
    else
        *meldung += QStringLiteral(" | ") + text;
}

// Appends `stueck` to `text` with its whitespace simplified as it goes, so
// that the text collected equals QString::simplified() of everything joined
// as written. `luecke` carries whitespace seen after the last word over to the
// next piece; it becomes one space only before a following word.
void vereinfachtAnhaengen(QString& text, QStringView stueck, bool& luecke)
{
    qsizetype laenge = text.size();
    // A piece grows the text by at most its own length and one separator.
    text.resize(laenge + stueck.size() + 1);
    QChar* ziel = text.data();
    for (const QChar c : stueck) {
        if (c.isSpace()) {
            luecke = laenge > 0;
            continue;
        }
        if (luecke) {
            ziel[laenge++] = QLatin1Char(' ');
            luecke = false;
        }
        ziel[laenge++] = c;
    }
    text.resize(laenge);
}

// Collects the text of the element the reader stands in, whitespace
// simplified across inline elements, so that text around them joins exactly
// as written. Footnotes and cross-references are no part of the verse; every
// other inline element (emphasis, Strong's word wrappers, ...) keeps its
// words. Nested elements are followed by a depth count, not by recursion: a
// file may nest them deeper than any stack. False when the text as written
// grows past `hoechstens`; the reader then stands somewhere inside the
// element.
bool vereinfachtLesen(QXmlStreamReader& xml, QString& text, qsizetype hoechstens)
{
    qint64 tiefe = 0;
    qsizetype roh = 0;
    bool luecke = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters: {
            const QStringView stueck = xml.text();
            if (stueck.size() > hoechstens - roh)
                return false;
            roh += stueck.size();
            vereinfachtAnhaengen(text, stueck, luecke);
            break;
        }
        case QXmlStreamReader::StartElement: {
            const QStringView name = xml.name();
            if (name == u"BR") {
                ++roh;
                luecke = !text.isEmpty();
            }
            if (name == u"NOTE" || name == u"XREF")
                xml.skipCurrentElement();
            else
                ++tiefe;
            break;
        }
        case QXmlStreamReader::EndElement:
            if (tiefe == 0)
                return true;
            --tiefe;
            break;
        default:
            break;
        }
    }
    return true;
}

// Hands each child element to `lesen`, which must consume it. True at the
// parent's end element, false when the document ends or breaks first.
template<typename Lesen>
bool kinderLesen(QXmlStreamReader& xml, Lesen lesen)
{
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType art = xml.readNext();
        if (art == QXmlStreamReader::EndElement)
            return true;
        if (art == QXmlStreamReader::StartElement)
            lesen();
    }
    return false;
}

// Hands each child element named `kind` to `lesen` and passes over all others.
template<typename Lesen>
bool kinderLesen(QXmlStreamReader& xml, QStringView kind, Lesen lesen)
{
    return kinderLesen(xml, [&] {
        if (xml.name() == kind)
            lesen();
        else
            xml.skipCurrentElement();
    });
}

// An element whose row could not be stored goes with all its content.
bool auslassen(QXmlStreamReader& xml)
{
    xml.skipCurrentElement();
    return false;
}

// The display numbering some files print at the start of a verse.
const QRegularExpression& versnummernPraefix()
{
    static const QRegularExpression ausdruck(QStringLiteral("^\\((\\d+):(\\d+)\\)\\s*"));
    return ausdruck;
}

struct Umleitungsblock
{
    int buch;
    int kapitel;
    int vonVers;
    int bisVers;
    int zielKapitel;
    int versVersatz;  // target verse = verse + offset
};

// Where the Russian Synodal numbering keeps verses of the standard one.
const Umleitungsblock russischeUmleitungen[] = {
    {20, 13, 14, 25, 13, 1}, {20, 18, 8, 24, 18, 1}, {23, 64, 1, 1, 63, 19},
    {27, 3, 24, 33, 3, 67},  {39, 3, 19, 24, 4, -18}, {64, 1, 15, 15, 1, -1},
    {66, 12, 18, 18, 13, -17},
};

} // namespace

ZefaniaParser::ZefaniaParser(Database* datenbank)
    : datenbank(datenbank)
{
}

int ZefaniaParser::importieren(const QString& pfad, QString* meldung)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        if (meldung)
            *meldung = QCoreApplication::translate("ZefaniaParser", "Datei konnte nicht geöffnet werden: %1").arg(pfad);
        return -1;
    }

    Textlaufgrenze quelle(&datei, textlaufHoechstlaenge);
    {
        QXmlStreamReader probe(&quelle);
        while (!probe.atEnd() && probe.readNext() != QXmlStreamReader::StartElement) {
        }
        if (!probe.isStartElement()
            || probe.name().compare(QLatin1String("XMLBIBLE"), Qt::CaseInsensitive) != 0) {
            if (meldung)
                *meldung = QCoreApplication::translate("ZefaniaParser", "Die Datei ist keine Bibel im Zefania-Format: %1").arg(pfad);
            return -1;
        }
    }
    quelle.zuruecksetzen();
    QXmlStreamReader xml(&quelle);
    sperren.clear();
    sprache.clear();
    zusammengefuegteVerse = 0;
    verseOhneNummer = 0;
    kapitelAusgelassen = 0;
    buecherAusserhalb.clear();
    buecherGescheitert.clear();

    // The translation row and everything below it go in one transaction: a
    // file that breaks off, a refused value or a program killed on the way
    // leaves no translation behind, not even an empty one.
    schreibfehler = Fehlschlag();
    Fehlschlag anfang;
    const auto anfangGescheitert = [&] {
        schreibfehler = anfang;
        fehlerSetzen(meldung, anfang);
        return -1;
    };
    Transaktion transaktion(*datenbank, &anfang);
    if (!transaktion.aktiv())
        return anfangGescheitert();
    // The full-text index takes the whole translation at once after the
    // last verse, not verse by verse.
    bool volltextNachtragen = false;
    if (!datenbank->versVolltextAussetzen(&volltextNachtragen, &anfang))
        return anfangGescheitert();
    QString titel = QFileInfo(pfad).completeBaseName();
    const int werkId = datenbank->bibeltextWerkEinfuegen(titel, QString(), pfad, QString(), &anfang);
    if (werkId < 0)
        return anfangGescheitert();

    QString gelesen;
    bool informationGelesen = false;
    int buchzaehler = 0;
    int importiert = 0;
    int gescheitert = 0;
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"INFORMATION" && !informationGelesen) {
            informationGelesen = true;
            QString rechte;
            informationParsen(xml, &titel, &gelesen, &rechte);
            // A title the catalogue does not take ends the import; nothing
            // of it stays.
            Fehlschlag werkFehler;
            if (!datenbank->bibeltextWerkAktualisieren(werkId, titel, gelesen, rechte, &werkFehler)) {
                schreibfehler = werkFehler;
                xml.raiseError(werkFehler);
            }
        } else if (name == u"BIBLEBOOK") {
            ++buchzaehler;
            if (buchParsen(xml, datenbank, werkId, buchzaehler, gelesen, meldung))
                ++importiert;
            else
                ++gescheitert;
        }
    }

    if (xml.hasError()) {
        // Refusals of this import stand in the reader as its own errors.
        if (quelle.ueberschritten()) {
            if (meldung)
                *meldung = nichtsGespeichert(
                    imVers ? versZuLangText()
                           : QCoreApplication::translate("ZefaniaParser",
                                                         "Die Datei enthält einen Text von mehr als %1 Zeichen am Stück.")
                                 .arg(textlaufHoechstlaenge));
        } else if (xml.error() == QXmlStreamReader::CustomError) {
            if (meldung)
                *meldung = nichtsGespeichert(xml.errorString());
        } else {
            if (meldung)
                *meldung = nichtsGespeichert(xmlFehlerText(xml));
            Betriebsprotokoll::schreiben(datenbank->pfad(), QStringLiteral("Bibeltext"),
                                         QStringLiteral("Bibelimport %1: XML-Fehler in Zeile %2, Spalte %3: %4")
                                             .arg(pfad, QString::number(xml.lineNumber()),
                                                  QString::number(xml.columnNumber()), xml.errorString()));
        }
        return -1;
    }
    if (importiert == 0) {
        // A file whose books went unnoticed must not pass as a clean import,
        // nor leave a translation without books.
        if (meldung)
            *meldung = nichtsGespeichert(QCoreApplication::translate("ZefaniaParser", "Keine Bücher in der Datei gefunden: %1.").arg(pfad));
        return -1;
    }
    const QString uebersicht = zusammenfassung(gescheitert, gescheitert + importiert);
    // The summary takes the place of the database's words on the books and
    // chapters it names.
    if (meldung && !uebersicht.isEmpty())
        *meldung = uebersicht;

    // Before any verse is renumbered, so that the index knows every verse
    // its update trigger touches.
    Fehlschlag indexFehler;
    if (volltextNachtragen && !datenbank->versVolltextNachtragen(werkId, &indexFehler)) {
        schreibfehler = indexFehler;
        if (meldung)
            *meldung = nichtsGespeichert(indexFehler);
        return -1;
    }

    if (istRussischeSprache(gelesen))
        russischeKonkordanzEintragen(datenbank, werkId);

    sprache = gelesen;
    umrechnenUndSperren(werkId, meldung);

    Fehlschlag abschlussFehler;
    if (vorDemAbschluss && !vorDemAbschluss(werkId, &abschlussFehler)) {
        schreibfehler = abschlussFehler;
        if (meldung)
            *meldung = nichtsGespeichert(abschlussFehler);
        return -1;
    }

    Fehlschlag commitFehler;
    if (!transaktion.commit(&commitFehler)) {
        schreibfehler = commitFehler;
        if (meldung)
            *meldung = nichtsGespeichert(commitFehler);
        return -1;
    }
    return werkId;
}

void ZefaniaParser::umrechnenUndSperren(int werkId, QString* meldung)
{
    const QList<Kapitelumfang> struktur = datenbank->bibeltextStrukturLaden(werkId);
    QString befund;
    const Zaehlung zaehlung = Versifikation::erkennen(struktur, &befund);
    // What the catalogue does not take is named in the import's report.
    Fehlschlag vermerkfehler;
    const auto vermerken = [&](bool geschrieben) {
        if (geschrieben)
            return;
        schreibfehler = vermerkfehler;
        anhaengen(meldung, QCoreApplication::translate("ZefaniaParser", "Nicht gespeichert: %1").arg(vermerkfehler));
    };
    vermerken(datenbank->werkZaehlungSetzen(werkId,
                                            zaehlung == Zaehlung::Englisch ? QStringLiteral("englisch")
                                                                           : QStringLiteral("standard"),
                                            &vermerkfehler));
    if (zaehlung != Zaehlung::Englisch)
        return;

    const QList<Buchabbildung> abbildungen = Versifikation::abbilden(struktur, Zaehlung::Englisch);
    const auto echteZuege = [](const Buchabbildung& a) {
        QList<Versabbildung> zuege;
        for (const Versabbildung& v : a.verse) {
            if (v.vonKapitel != v.nachKapitel || v.vonVers != v.nachVers)
                zuege.append(v);
        }
        return zuege;
    };

    // A moved book stands on the standard numbering afterwards; redirections
    // written for its former numbering would point past the verses.
    for (const Buchabbildung& a : abbildungen) {
        if (a.brauchbar && !echteZuege(a).isEmpty())
            vermerken(datenbank->konkordanzEntfernen(werkId, a.buch, &vermerkfehler));
    }
    const QHash<int, QSet<int>> umgeleitet = datenbank->konkordanzKapitel(werkId);
    QHash<int, QList<Kapitelumfang>> jeBuch;
    for (const Kapitelumfang& k : struktur)
        jeBuch[k.buch].append(k);

    QList<Versabbildung> zuege;
    QStringList gruende;
    for (const Buchabbildung& a : abbildungen) {
        if (a.brauchbar) {
            zuege += echteZuege(a);
            continue;
        }
        const QList<Kapitelsperre> buchsperren = umgeleitet.contains(a.buch)
            ? Versifikation::sperrkapitel(jeBuch.value(a.buch), umgeleitet.value(a.buch))
            : a.sperren;
        for (const Kapitelsperre& s : buchsperren) {
            vermerken(datenbank->sperrkapitelVermerken(werkId, s.buch, s.kapitel, s.befund, &vermerkfehler));
            sperren.append(s);
        }
        gruende << QStringLiteral("%1 (%2)").arg(QString::number(a.buch), a.befund);
    }

    if (!zuege.isEmpty()) {
        Fehlschlag fehler;
        if (!datenbank->versKoordinatenUmschreibenGesichert(werkId, zuege, &fehler)) {
            schreibfehler = fehler;
            anhaengen(meldung,
                      QCoreApplication::translate("ZefaniaParser", "Die Verse konnten nicht auf die Standardzählung umgerechnet werden: %1").arg(fehler));
        }
    }

    qInfo().noquote() << QStringLiteral("Bibelimport: abweichende Versifikation erkannt (%1). %2 Verse auf die "
                                        "Standardzählung umgerechnet.")
                             .arg(befund, QString::number(zuege.size()));
    if (!gruende.isEmpty())
        qWarning().noquote() << QStringLiteral("Bibelimport: %1 Buch/Bücher ohne nachrechenbare Zuordnung, gesperrt "
                                               "werden %2 Kapitel (%3). Gründe: %4")
                                    .arg(QString::number(gruende.size()), QString::number(sperren.size()),
                                         Versifikation::sperrlisteText(sperren, sprache),
                                         gruende.join(QStringLiteral("; ")));
}

QString ZefaniaParser::zusammenfassung(int gescheitert, int gesamt) const
{
    // A long list of names would hide the rest of the message.
    constexpr qsizetype hoechstensGenannt = 12;
    const auto namen = [](const QStringList& liste) {
        QString text = liste.mid(0, hoechstensGenannt).join(QStringLiteral(", "));
        if (liste.size() > hoechstensGenannt)
            text += QStringLiteral(" …");
        return text;
    };
    QStringList teile;
    if (gescheitert > 0) {
        QStringList gruende;
        if (!buecherAusserhalb.isEmpty())
            gruende << QCoreApplication::translate("ZefaniaParser",
                                                   "%1 – Bücher außerhalb der 66 Bücher werden nicht übernommen.")
                               .arg(namen(buecherAusserhalb));
        if (!buecherGescheitert.isEmpty())
            gruende << QCoreApplication::translate("ZefaniaParser",
                                                   "%1 – diese Bücher stehen doppelt in der Datei oder ließen sich "
                                                   "nicht speichern.")
                               .arg(namen(buecherGescheitert));
        teile << QCoreApplication::translate("ZefaniaParser",
                                             "%1 von %2 Büchern konnten nicht geparst werden (übersprungen): %3")
                         .arg(QString::number(gescheitert), QString::number(gesamt), gruende.join(QLatin1Char(' ')));
    }
    if (zusammengefuegteVerse > 0)
        teile << QCoreApplication::translate("ZefaniaParser",
                                             "%1 Vers(e) standen unter derselben Nummer mehrfach in der Datei; ihre "
                                             "Teile wurden in der Reihenfolge der Datei zu einem Vers zusammengefügt.")
                         .arg(zusammengefuegteVerse);
    if (verseOhneNummer > 0)
        teile << QCoreApplication::translate("ZefaniaParser",
                                             "%1 Vers(e) ohne gültige Versnummer wurden nicht übernommen.")
                         .arg(verseOhneNummer);
    if (kapitelAusgelassen > 0)
        teile << QCoreApplication::translate("ZefaniaParser",
                                             "%1 Kapitel ohne gültige Kapitelnummer oder doppelt in ihrem Buch wurden "
                                             "nicht übernommen.")
                         .arg(kapitelAusgelassen);
    return teile.join(QStringLiteral(" | "));
}

bool ZefaniaParser::informationParsen(QXmlStreamReader& xml, QString* titel, QString* sprache, QString* rechte)
{
    return kinderLesen(xml, [&] {
        const QStringView name = xml.name();
        const auto ist = [&](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
        QString* ziel = ist("title") ? titel : ist("language") ? sprache : ist("rights") ? rechte : nullptr;
        if (!ziel) {
            xml.skipCurrentElement();
            return;
        }
        const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        if (ziel != titel || !text.isEmpty())
            *ziel = text;
    });
}

bool ZefaniaParser::buchParsen(QXmlStreamReader& xml, Database* db, int werkId, int reihenfolge,
                               const QString& sprache, QString* fehler)
{
    const int nummer = zahl(xml, QLatin1StringView("bnumber"));
    if (nummer > hoechsteNummer) {
        xml.raiseError(QCoreApplication::translate("ZefaniaParser", "Die Buchnummer %1 liegt außerhalb von 1 bis %2.")
                           .arg(wieGeschrieben(xml, QLatin1StringView("bnumber")), QString::number(hoechsteNummer)));
        return false;
    }
    QString name = xml.attributes().value(QLatin1StringView("bname")).toString();
    // The name the operator is told of a book that is left out.
    const QString genannt = name.trimmed().isEmpty()
            ? QCoreApplication::translate("ZefaniaParser", "Buch %1").arg(wieGeschrieben(xml, QLatin1StringView("bnumber")))
            : name.simplified();
    if (nummer < 1 || nummer > 66) {
        buecherAusserhalb << genannt;
        return auslassen(xml);
    }
    buchnummer = nummer;
    if (name.trimmed().isEmpty())
        name = standardBuchname(nummer, sprache);
    Fehlschlag buchfehler;
    const int buchId = db->buchEinfuegen(werkId, nummer, name, reihenfolge, &buchfehler);
    if (buchId < 0) {
        schreibfehler = buchfehler;
        fehlerSetzen(fehler, buchfehler);
        buecherGescheitert << genannt;
        return auslassen(xml);
    }
    return kinderLesen(xml, u"CHAPTER", [&] { kapitelParsen(xml, db, buchId, fehler); });
}

bool ZefaniaParser::kapitelParsen(QXmlStreamReader& xml, Database* db, int buchId, QString* fehler)
{
    const int nummer = zahl(xml, QLatin1StringView("cnumber"));
    if (nummer > hoechsteNummer) {
        xml.raiseError(QCoreApplication::translate("ZefaniaParser", "Buch %1: Die Kapitelnummer %2 liegt außerhalb von 1 bis %3.")
                           .arg(QString::number(buchnummer), wieGeschrieben(xml, QLatin1StringView("cnumber")),
                                QString::number(hoechsteNummer)));
        return false;
    }
    if (nummer < 1) {
        ++kapitelAusgelassen;
        return auslassen(xml);
    }
    Fehlschlag kapitelfehler;
    const int kapitelId = db->kapitelEinfuegen(buchId, nummer, &kapitelfehler);
    if (kapitelId < 0) {
        schreibfehler = kapitelfehler;
        fehlerSetzen(fehler, kapitelfehler);
        ++kapitelAusgelassen;
        return auslassen(xml);
    }
    // Where each verse number of the chapter stands in `neueVerse`, and the
    // numbers that came more than once.
    QHash<int, qsizetype> stelleDerNummer;
    QSet<int> mehrfach;
    const bool fertig = kinderLesen(xml, u"VERS", [&] {
        const int versnummer = zahl(xml, QLatin1StringView("vnumber"));
        if (versnummer > hoechsteNummer) {
            xml.raiseError(QCoreApplication::translate("ZefaniaParser", "Buch %1, Kapitel %2: Die Versnummer %3 liegt außerhalb von 1 bis %4.")
                               .arg(QString::number(buchnummer), QString::number(nummer),
                                    wieGeschrieben(xml, QLatin1StringView("vnumber")), QString::number(hoechsteNummer)));
            return;
        }
        kapitelnummer = nummer;
        versnummerJetzt = versnummer;
        imVers = true;
        QString text = versTextExtrahieren(xml);
        if (zuLang || text.size() > versHoechstlaenge) {
            xml.raiseError(versZuLangText());
            return;
        }
        // A reader broken inside the verse ends the import; nothing of it stays.
        if (xml.hasError())
            return;
        imVers = false;
        int anzeigeKapitel = 0;
        int anzeigeVers = 0;
        if (text.startsWith(QLatin1Char('('))) {
            const QRegularExpressionMatch treffer = versnummernPraefix().match(text);
            if (treffer.hasMatch()) {
                anzeigeKapitel = treffer.capturedView(1).toInt();
                anzeigeVers = treffer.capturedView(2).toInt();
                text = text.mid(treffer.capturedLength()).trimmed();
            }
        }
        if (text.isEmpty())
            return;
        if (versnummer < 1) {
            ++verseOhneNummer;
            return;
        }
        // Some files give a verse in parts under one number (a verse split
        // by a heading, say): every part belongs to it, in the file's order.
        const auto stelle = stelleDerNummer.constFind(versnummer);
        if (stelle != stelleDerNummer.constEnd()) {
            NeuerVers& vers = neueVerse[*stelle];
            if (vers.text.size() + 1 + text.size() > versHoechstlaenge) {
                xml.raiseError(versZuLangText());
                return;
            }
            vers.text += QLatin1Char(' ') + text;
            mehrfach.insert(versnummer);
            return;
        }
        stelleDerNummer.insert(versnummer, neueVerse.size());
        neueVerse.append({kapitelId, versnummer, text, anzeigeKapitel, anzeigeVers});
    });
    zusammengefuegteVerse += mehrfach.size();
    // The chapter's verses go together, in the order read.
    // A verse the catalogue does not take ends the import; nothing of it
    // stays.
    Fehlschlag versfehler;
    if (!xml.hasError() && !db->verseEinfuegen(neueVerse, &versfehler)) {
        schreibfehler = versfehler;
        if (fehler)
            *fehler = versfehler;
        xml.raiseError(versfehler);
    }
    neueVerse.clear();
    return fertig;
}

QString ZefaniaParser::versZuLangText() const
{
    return QCoreApplication::translate("ZefaniaParser", "Buch %1, Kapitel %2, Vers %3: Der Verstext ist länger als %4 Zeichen.")
        .arg(buchnummer)
        .arg(kapitelnummer)
        .arg(versnummerJetzt)
        .arg(versHoechstlaenge);
}

QString ZefaniaParser::elementTextRekursiv(QXmlStreamReader& xml, const QString& endeName)
{
    // Well-formed input closes every element it opens, so the first end
    // element at this level is the one named `endeName`.
    Q_UNUSED(endeName);
    // One buffer serves every verse; each text then takes only its own size.
    puffer.resize(0);
    zuLang = !vereinfachtLesen(xml, puffer, rohtextHoechstlaenge);
    return QString(puffer.constData(), puffer.size());
}

QString ZefaniaParser::versTextExtrahieren(QXmlStreamReader& xml)
{
    return elementTextRekursiv(xml, QStringLiteral("VERS"));
}

int russischeKonkordanzEintragen(Database* datenbank, int werkId)
{
    QHash<std::pair<int, int>, int> versanzahl;
    for (const Kapitelumfang& k : datenbank->bibeltextStrukturLaden(werkId))
        versanzahl.insert({k.buch, k.kapitel}, k.versanzahl);
    // A chapter counted like the standard holds its verses where the standard
    // does; a redirection there would show the following verse instead.
    const auto wieStandard = [&](int buch, int kapitel) {
        return versanzahl.value({buch, kapitel}, 0) == Versifikation::standardVersanzahl(buch, kapitel);
    };

    int geschrieben = 0;
    int ausgelassen = 0;
    for (const Umleitungsblock& b : russischeUmleitungen) {
        const bool auslassen = wieStandard(b.buch, b.kapitel) && wieStandard(b.buch, b.zielKapitel);
        for (int vers = b.vonVers; vers <= b.bisVers; ++vers) {
            if (auslassen) {
                ++ausgelassen;
                continue;
            }
            if (datenbank->versKonkordanzEintragen(werkId, b.buch, b.kapitel, vers, b.zielKapitel, vers + b.versVersatz))
                ++geschrieben;
        }
    }
    if (ausgelassen > 0)
        qInfo().noquote() << QStringLiteral("Bibelimport: %1 von 48 russischen Umleitungen ausgelassen, weil die "
                                            "Übersetzung diese Kapitel wie der Standard zählt.")
                                 .arg(ausgelassen);
    return geschrieben;
}
