#include "bible/zefaniaparser.h"

#include "bible/buchnamen.h"
#include "bible/versifikation.h"
#include "database/database.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// A number attribute; anything that is no 32-bit decimal integer reads as 0.
int zahl(const QXmlStreamReader& xml, QLatin1StringView name)
{
    bool ok = false;
    const int wert = xml.attributes().value(name).toInt(&ok);
    return ok ? wert : 0;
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

// Collects the text of the element the reader stands in, unsimplified, so
// that text around inline elements joins exactly as written. Footnotes and
// cross-references are no part of the verse; every other inline element
// (emphasis, Strong's word wrappers, ...) keeps its words.
void rohtextLesen(QXmlStreamReader& xml, QString& text)
{
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement: {
            const QStringView name = xml.name();
            if (name == u"BR")
                text += QLatin1Char(' ');
            if (name == u"NOTE" || name == u"XREF")
                xml.skipCurrentElement();
            else
                rohtextLesen(xml, text);
            break;
        }
        case QXmlStreamReader::EndElement:
            return;
        default:
            break;
        }
    }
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
            *meldung = QStringLiteral("Datei konnte nicht geöffnet werden: %1").arg(pfad);
        return -1;
    }

    {
        QXmlStreamReader probe(&datei);
        while (!probe.atEnd() && probe.readNext() != QXmlStreamReader::StartElement) {
        }
        if (!probe.isStartElement()
            || probe.name().compare(QLatin1String("XMLBIBLE"), Qt::CaseInsensitive) != 0) {
            if (meldung)
                *meldung = QStringLiteral("Die Datei ist keine Bibel im Zefania-Format: %1").arg(pfad);
            return -1;
        }
    }
    datei.seek(0);
    QXmlStreamReader xml(&datei);
    sperren.clear();
    sprache.clear();

    QString titel = QFileInfo(pfad).completeBaseName();
    const int werkId = datenbank->bibeltextWerkEinfuegen(titel, QString(), pfad, QString(), meldung);
    if (werkId < 0)
        return -1;
    if (!datenbank->transaktionStarten(meldung))
        return werkId;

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
            datenbank->bibeltextWerkAktualisieren(werkId, titel, gelesen, rechte);
        } else if (name == u"BIBLEBOOK") {
            ++buchzaehler;
            if (buchParsen(xml, datenbank, werkId, buchzaehler, gelesen, meldung))
                ++importiert;
            else
                ++gescheitert;
        }
    }

    if (xml.hasError()) {
        if (meldung)
            *meldung = QStringLiteral("XML-Fehler ab Zeile %1: %2 (%3 Bücher erfolgreich importiert vor dem Fehler)")
                           .arg(QString::number(xml.lineNumber()), xml.errorString(), QString::number(importiert));
    } else if (gescheitert > 0) {
        if (meldung)
            *meldung = QStringLiteral("%1 von %2 Büchern konnten nicht geparst werden (übersprungen)")
                           .arg(QString::number(gescheitert), QString::number(gescheitert + importiert));
    } else if (importiert == 0 && meldung && meldung->isEmpty()) {
        // A file whose books went unnoticed must not pass as a clean import.
        *meldung = QStringLiteral("Keine Bücher in der Datei gefunden: %1").arg(pfad);
    }

    if (istRussischeSprache(gelesen))
        russischeKonkordanzEintragen(datenbank, werkId);

    sprache = gelesen;
    umrechnenUndSperren(werkId, meldung);

    QString commitFehler;
    if (!datenbank->transaktionCommiten(&commitFehler))
        anhaengen(meldung, commitFehler);
    return werkId;
}

void ZefaniaParser::umrechnenUndSperren(int werkId, QString* meldung)
{
    const QList<Kapitelumfang> struktur = datenbank->bibeltextStrukturLaden(werkId);
    QString befund;
    const Zaehlung zaehlung = Versifikation::erkennen(struktur, &befund);
    datenbank->werkZaehlungSetzen(werkId, zaehlung == Zaehlung::Englisch ? QStringLiteral("englisch")
                                                                          : QStringLiteral("standard"));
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
            datenbank->konkordanzEntfernen(werkId, a.buch);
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
            datenbank->sperrkapitelVermerken(werkId, s.buch, s.kapitel, s.befund);
            sperren.append(s);
        }
        gruende << QStringLiteral("%1 (%2)").arg(QString::number(a.buch), a.befund);
    }

    if (!zuege.isEmpty()) {
        QString fehler;
        if (!datenbank->versKoordinatenUmschreibenGesichert(werkId, zuege, &fehler))
            anhaengen(meldung,
                      QStringLiteral("Die Verse konnten nicht auf die Standardzählung umgerechnet werden: %1").arg(fehler));
    }

    qInfo().noquote() << QStringLiteral("Bibelimport: abweichende Versifikation erkannt (%1). %2 Verse auf die "
                                        "Standardzählung umgerechnet.")
                             .arg(befund, QString::number(zuege.size()));
    if (!gruende.isEmpty())
        qWarning().noquote() << QStringLiteral("Bibelimport: %1 Buch/Bücher ohne nachrechenbare Zuordnung, gesperrt "
                                               "werden %2 Kapitel (%3). Gruende: %4")
                                    .arg(QString::number(gruende.size()), QString::number(sperren.size()),
                                         Versifikation::sperrlisteText(sperren, sprache),
                                         gruende.join(QStringLiteral("; ")));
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
    if (nummer < 1 || nummer > 66)
        return auslassen(xml);
    QString name = xml.attributes().value(QLatin1StringView("bname")).toString();
    if (name.trimmed().isEmpty())
        name = standardBuchname(nummer, sprache);
    const int buchId = db->buchEinfuegen(werkId, nummer, name, reihenfolge, fehler);
    if (buchId < 0)
        return auslassen(xml);
    return kinderLesen(xml, u"CHAPTER", [&] { kapitelParsen(xml, db, buchId, fehler); });
}

bool ZefaniaParser::kapitelParsen(QXmlStreamReader& xml, Database* db, int buchId, QString* fehler)
{
    const int nummer = zahl(xml, QLatin1StringView("cnumber"));
    if (nummer < 1)
        return auslassen(xml);
    const int kapitelId = db->kapitelEinfuegen(buchId, nummer, fehler);
    if (kapitelId < 0)
        return auslassen(xml);
    return kinderLesen(xml, u"VERS", [&] {
        const int versnummer = zahl(xml, QLatin1StringView("vnumber"));
        QString text = versTextExtrahieren(xml);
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
        if (versnummer < 1 || text.isEmpty())
            return;
        const int versId = db->versEinfuegen(kapitelId, versnummer, text, fehler);
        if (versId >= 0 && anzeigeKapitel > 0)
            db->versAlternativeNummerierungSetzen(versId, anzeigeKapitel, anzeigeVers);
    });
}

QString ZefaniaParser::elementTextRekursiv(QXmlStreamReader& xml, const QString& endeName)
{
    // Well-formed input closes every element it opens, so the first end
    // element at this level is the one named `endeName`.
    Q_UNUSED(endeName);
    QString text;
    rohtextLesen(xml, text);
    return text.simplified();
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
