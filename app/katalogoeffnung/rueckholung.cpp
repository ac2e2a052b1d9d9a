#include "app/katalogoeffnung/rueckholung.h"

#include "app/katalogoeffnung/begleitdateien.h"
#include "app/betriebsprotokoll.h"
#include "app/dateitausch.h"
#include "app/fehlertext.h"
#include "app/rueckholungsvermerk.h"
#include "app/sicherungsfolge.h"
#include "app/sicherungspruefung.h"
#include "app/tabellenbereich.h"
#include "app/wanduhr.h"
#include "app/speicherplatz.h"
#include "database/database.h"
#include "database/seitenabgleich.h"
#include "database/sicherungskopie.h"
#include "app/katalogoeffnung/rohkopie.h"
#include "app/katalogoeffnung/startsicherung.h"
#include "app/katalogoeffnung/sicherungsvermerke.h"

#include <QAbstractButton>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>

namespace {

const QString kategorie = QStringLiteral("Datenbank");

std::function<void(Rueckholung::Schritt)>& schrittHaken()
{
    static std::function<void(Rueckholung::Schritt)> haken;
    return haken;
}

void schrittGetan(Rueckholung::Schritt schritt)
{
    if (schrittHaken())
        schrittHaken()(schritt);
}

void protokollieren(const QString& datenbankpfad, const QString& text, QtMsgType art = QtInfoMsg)
{
    if (art == QtInfoMsg)
        qInfo().noquote() << text;
    else
        qWarning().noquote() << text;
    Betriebsprotokoll::schreiben(datenbankpfad, kategorie, text);
}

// Local date and time of a raw copy, from its folder's name.
QString rohkopieZeit(const QString& ordner)
{
    static const QRegularExpression muster(QStringLiteral("rohkopie_(\\d{8}-\\d{6})$"));
    const QRegularExpressionMatch treffer = muster.match(QDir::cleanPath(ordner));
    QDateTime zeit;
    if (treffer.hasMatch())
        zeit = QDateTime::fromString(treffer.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
    if (!zeit.isValid())
        zeit = QFileInfo(ordner).lastModified();
    return zeit.toString(QStringLiteral("dd.MM.yyyy, HH:mm"));
}

// A box without a parent opens on the screen under the mouse, which may be
// the projector's: it opens centred over the operator's (primary) screen.
QWidget* aufBedienbildschirm(QWidget& anker)
{
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        anker.setGeometry(schirm->availableGeometry());
    return &anker;
}

bool gleicheDatei(const QString& a, const QString& b)
{
    return !a.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// After a rescue asked for because SQLite's full check found wrong pages:
// the rows those pages lost come from the backups that passed the full
// check (newest first), then from those not checked; never from one that
// failed it, which holds the same wrong pages.
void mitSicherungenAbgleichen(const QString& datenbankpfad, const QString& kopie, const QString& datenordner,
                    const Sicherungspruefung::Befund& voll)
{
    QStringList geprueft;
    QStringList ungeprueft;
    for (const QString& s : Rueckholung::rettungsquellen(datenordner, kopie)) {
        const Sicherungspruefung::Urteil u = Sicherungspruefung::urteil(s);
        if (u == Sicherungspruefung::Urteil::Heil)
            geprueft << s;
        else if (u == Sicherungspruefung::Urteil::Ungeprueft)
            ungeprueft << s;
    }
    const Seitenabgleich::Ergebnis e = Seitenabgleich::abgleichen(kopie, datenbankpfad, geprueft + ungeprueft,
                                                                  voll.tabellen);
    protokollieren(datenbankpfad,
                   e.ok ? QStringLiteral("Abgleich mit den Sicherungen nach der vollständigen Prüfung: %1 Zeilen aus "
                                         "Sicherungen, %2 fremde Zeilen ausgelassen, %3 Zeilen in keiner Sicherung.")
                                  .arg(e.ausSicherung)
                                  .arg(e.entfernt)
                                  .arg(e.fehlen)
                        : QStringLiteral("Abgleich mit den Sicherungen nach der vollständigen Prüfung gescheitert: %1")
                                  .arg(e.fehler),
                   e.ok ? QtInfoMsg : QtWarningMsg);
}

} // namespace

bool Rueckholung::istBeschaedigung(Sqlitefehler::Art art, const QString& datenbankpfad)
{
    return Sicherungskopie::istBeschaedigung(art, datenbankpfad);
}

QString Rueckholung::befundInWorten(const QString& befund, Sqlitefehler::Art art)
{
    if (art == Sqlitefehler::Art::KeineDatenbank)
        return tr("Der Anfang der Datei ist zerstört; SQLite erkennt sie nicht mehr als Datenbank.");
    if (art == Sqlitefehler::Art::Fremd)
        return tr("Die Datei enthält nicht mehr die Daten von Lumenvia, sondern die eines anderen Programms.");
    // The quick check's finding names what it found (its words are SQLite's
    // report, not an error message).
    const auto enthaelt = [&befund](const char* text) { return befund.contains(QLatin1String(text), Qt::CaseInsensitive); };
    if (enthaelt("index"))
        return tr("Ein Suchverzeichnis (Index) passt nicht mehr zu den gespeicherten Daten.");
    if (enthaelt("page") || enthaelt("malformed") || enthaelt("corrupt") || enthaelt("tree"))
        return tr("Ein Teil der Datei ist zerstört.");
    return tr("SQLite hat bei der Prüfung der Datei Fehler gefunden.");
}

QString Rueckholung::sicherungszeit(const QString& sicherung)
{
    static const QRegularExpression muster(QStringLiteral("vesperon_(\\d{8}-\\d{6})\\.sqlite3$"));
    const QRegularExpressionMatch treffer = muster.match(QFileInfo(sicherung).fileName());
    QDateTime zeit;
    if (treffer.hasMatch())
        zeit = QDateTime::fromString(treffer.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
    if (!zeit.isValid())
        zeit = QFileInfo(sicherung).lastModified();
    return zeit.toString(QStringLiteral("dd.MM.yyyy, HH:mm"));
}

QString Rueckholung::herkunftText(const Rettungskopie::Ergebnis& rettung)
{
    QStringList zeilen;
    if (rettung.kopfErsetzt || rettung.schemaGesucht)
        zeilen << tr("– Der Anfang der Datei (ihr Verzeichnis der Tabellen) war zerstört; Lumenvia hat die Tabellen "
                     "auf den lesbaren Seiten gefunden.");
    for (const Rettungskopie::Tabelle& t : rettung.tabellen) {
        const QString name = QStringLiteral("%1 (%2)").arg(Tabellenbereich::name(t.name), t.name);
        if (t.lueckenhaft) {
            QString zeile = tr("– %1: teilweise nicht lesbar; %2 Zeilen aus der beschädigten Datenbank")
                                    .arg(name)
                                    .arg(t.gelesen);
            if (!t.sicherung.isEmpty())
                zeile += tr(", %1 aus der Sicherung „%2“ vom %3")
                                 .arg(t.ausSicherung)
                                 .arg(QFileInfo(t.sicherung).fileName(), sicherungszeit(t.sicherung));
            zeile += t.fehlt ? tr("; was auch keine Sicherung enthält, fehlt in der Kopie.")
                             : tr("; die unlesbaren Teile kamen aus den Sicherungen.");
            zeilen << zeile;
        }
        if (t.konflikte > 0)
            zeilen << tr("– %1: %2 Zeilen passten nicht zur Tabelle (SQLite: „%3“) und fehlen in der Kopie; die "
                         "beschädigte Datenbank enthält sie noch.")
                              .arg(name)
                              .arg(t.konflikte)
                              .arg(t.konflikt);
    }
    return zeilen.join(QLatin1Char('\n'));
}

QString Rueckholung::ohneKopieText(const Rettungskopie::Ergebnis& rettung, const QString& datenordner)
{
    const QString kopf = tr("Lumenvia hat versucht, aus den lesbaren Daten eine unbeschädigte Kopie anzulegen; das ist "
                            "nicht gelungen.");
    // What the damaged file is, not what it may be worth: it may be a
    // remainder of a few pages.
    const QString daten = tr("Die beschädigte Datenbank bleibt erhalten; sie kann Änderungen enthalten, die in "
                             "keiner Sicherung stehen.");
    if (rettung.schreiben) {
        const QString ordnerProblem = Startsicherung::ordnerPruefen(datenordner);
        if (!ordnerProblem.isEmpty())
            return kopf + QStringLiteral("\n") + ordnerProblem + QStringLiteral("\n") + daten;
        // Writing a new file of its own: SQLite's "full" there can only be
        // the disk; an error without a clear cause is probed.
        const QString ordner = QDir(datenordner).filePath(QStringLiteral("sicherungen"));
        if (rettung.art == Sqlitefehler::Art::Voll || Speicherplatz::datentraegerVoll(rettung.art, ordner, 0))
            return kopf + QStringLiteral("\n") + Speicherplatz::meldung(ordner) + QStringLiteral("\n") + daten;
    }
    return kopf + QStringLiteral(" ") + tr("Die genaue Meldung steht im Betriebsprotokoll.") + QStringLiteral("\n")
           + daten;
}

QStringList Rueckholung::rettungsquellen(const QString& datenordner, const QString& startkopie)
{
    const QDir ordner(QDir(datenordner).filePath(QStringLiteral("sicherungen")));
    const QString eigene = QFileInfo(startkopie).fileName();
    QStringList pfade;
    for (const QFileInfo& f : ordner.entryInfoList({QStringLiteral("vesperon_*.sqlite3"),
                                                    QStringLiteral("beschaedigt_vesperon_*.sqlite3")},
                                                   QDir::Files | QDir::CaseSensitive)) {
        if (f.fileName() != eigene && f.fileName() != QStringLiteral("beschaedigt_") + eigene)
            pfade << f.absoluteFilePath();
    }
    return Sicherungsfolge::neuesteZuerst(pfade, Wanduhr::jetzt());
}

QString Rueckholung::frageText(const Angebot& angebot)
{
    const QString name = QFileInfo(angebot.sicherung).fileName();
    const QString zeit = sicherungszeit(angebot.sicherung);
    QString lage;
    switch (angebot.lage) {
    case Lage::Beschaedigt:
        lage = tr("Die Datenbank ist beschädigt: %1").arg(befundInWorten(angebot.befund, angebot.art));
        break;
    case Lage::Unoeffenbar:
        lage = tr("Die Datenbank ist beschädigt und lässt sich nicht öffnen: %1").arg(befundInWorten(angebot.befund, angebot.art));
        break;
    case Lage::Leer:
        lage = tr("Die Datenbank enthält keine eigenen Daten, die Sicherung „%1“ aber schon.").arg(name);
        break;
    case Lage::FrueherLeer:
        lage = tr("Bei einem früheren Start enthielt die Datenbank keine eigenen Daten, die Sicherung „%1“ aber "
                  "schon. Die Frage, ob sie zurückgeholt werden soll, ist noch offen.")
                       .arg(name);
        break;
    }
    const QString sicherung =
            angebot.ausRohkopie
                    ? tr("Der neueste unbeschädigte Stand ist die Rohkopie vom %1, die Lumenvia vor dem Öffnen der "
                         "Datenbank angelegt hat. Sie enthält alles bis zu jenem Start.")
                              .arg(rohkopieZeit(angebot.rohkopie))
            : angebot.vonDiesemStart && angebot.rettung.vollstaendig() && !angebot.rettung.kopfErsetzt
                      && !angebot.rettung.schemaGesucht
                    ? tr("Lumenvia hat beim Start aus den lesbaren Daten eine unbeschädigte Kopie „%1“ angelegt. Sie "
                         "enthält alles bis zu diesem Start.")
                              .arg(name)
            : angebot.vonDiesemStart
                    ? tr("Lumenvia hat beim Start aus den lesbaren Daten eine unbeschädigte Kopie „%1“ angelegt. Sie "
                         "enthält alles bis zu diesem Start, außer:")
                                      .arg(name)
                              + QLatin1Char('\n') + herkunftText(angebot.rettung)
            // Its name's time never came: the clock ran ahead when it was
            // made, and when that was nobody knows.
            : Sicherungsfolge::ausDerZukunft(angebot.sicherung, Wanduhr::jetzt())
                    ? tr("Die unbeschädigte Sicherung mit Ihren Daten ist „%1“. Ihr Name nennt den %2, eine Zeit in der "
                         "Zukunft: Die Uhr des Rechners ging vor, als sie angelegt wurde. Änderungen nach ihrem "
                         "Anlegen fehlen in dieser Sicherung.")
                              .arg(name, zeit)
                    : tr("Die neueste unbeschädigte Sicherung mit Ihren Daten ist „%1“ vom %2. Änderungen nach dem %2 "
                         "fehlen in dieser Sicherung.")
                              .arg(name, zeit);
    QString wie = angebot.beiseite.isEmpty()
                          ? tr("Lumenvia kann sie zurückholen: Die jetzige Datenbank wird mit ihren Begleitdateien "
                               "beiseitegelegt und die Sicherung an ihre Stelle gesetzt.")
                          : tr("Lumenvia kann sie zurückholen: Die jetzige Datenbank wird mit ihren Begleitdateien als "
                               "„%1“ im Datenordner beiseitegelegt und die Sicherung an ihre Stelle gesetzt.")
                                    .arg(QFileInfo(angebot.beiseite).fileName());
    // SQLite may have applied a log that lay beside the catalogue: the state
    // before it is kept, untouched, and the operator learns where.
    if (!angebot.rohkopie.isEmpty())
        wie += QStringLiteral("\n\n")
               + tr("Neben der Datenbank lagen Begleitdateien („-wal“, „-shm“ oder „-journal“). Die Datenbank und "
                    "diese Begleitdateien, wie sie vor dem Öffnen lagen, liegen im Ordner:\n%1")
                         .arg(QDir::toNativeSeparators(angebot.rohkopie));
    const QString sonst = angebot.lage == Lage::Unoeffenbar
                                  ? tr("Sonst beenden Sie Lumenvia.")
                                  : tr("Sie können die jetzige Datenbank auch weiter benutzen oder Lumenvia beenden. "
                                       "Bis Sie sich entscheiden, behält Lumenvia die Sicherung.");
    const QString ordner = tr("Die Datenbank liegt im Datenordner:\n%1\nDie Sicherungen liegen im Ordner:\n%2")
                                   .arg(QDir::toNativeSeparators(angebot.datenordner),
                                        QDir::toNativeSeparators(QFileInfo(angebot.sicherung).absolutePath()));
    // After the list of what the copy lacks, the restore gets a paragraph
    // of its own.
    const QString danach = sicherung.contains(QLatin1Char('\n')) ? QStringLiteral("\n\n") : QStringLiteral(" ");
    if (!angebot.ohneKopie.isEmpty())
        lage += QStringLiteral("\n\n") + angebot.ohneKopie;
    if (!angebot.geprueft.isEmpty())
        wie += QStringLiteral("\n\n")
               + tr("Die neueste Sicherung, die die vollständige Prüfung bestanden hat, ist „%1“ vom %2. Lumenvia "
                    "kann auch sie zurückholen; Änderungen nach dem %2 fehlen in ihr.")
                         .arg(QFileInfo(angebot.geprueft).fileName(), sicherungszeit(angebot.geprueft));
    return lage + QStringLiteral("\n\n") + sicherung + danach + wie + QStringLiteral("\n\n") + sonst
           + QStringLiteral("\n\n") + ordner;
}

Rueckholung::Antwort Rueckholung::fragen(const Angebot& angebot)
{
    QWidget anker;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Lumenvia"), frageText(angebot), QMessageBox::NoButton,
                    aufBedienbildschirm(anker));
    box.setTextFormat(Qt::PlainText);
    QPushButton* zurueck = box.addButton(tr("Sicherung zurückholen"), QMessageBox::AcceptRole);
    QPushButton* geprueft = angebot.geprueft.isEmpty()
                                    ? nullptr
                                    : box.addButton(tr("Geprüfte Sicherung zurückholen"), QMessageBox::AcceptRole);
    QString weiterText;
    switch (angebot.lage) {
    case Lage::Beschaedigt:
        weiterText = tr("Beschädigte Datenbank weiter benutzen");
        break;
    case Lage::Leer:
        weiterText = tr("Leere Datenbank weiter benutzen");
        break;
    case Lage::FrueherLeer:
        weiterText = tr("Jetzige Datenbank weiter benutzen");
        break;
    case Lage::Unoeffenbar:
        break;
    }
    QPushButton* weiter = weiterText.isEmpty() ? nullptr : box.addButton(weiterText, QMessageBox::ActionRole);
    QPushButton* beenden = box.addButton(tr("Beenden"), QMessageBox::RejectRole);
    // The default keeps the most rows: a damaged catalogue that opens
    // holds more than an older backup, unless a copy of all its readable
    // rows (or a sound copy of this start) is offered.
    const bool katalogHaeltMehr = angebot.lage == Lage::Beschaedigt && !angebot.vonDiesemStart && !angebot.ausRohkopie;
    box.setDefaultButton(katalogHaeltMehr && weiter ? weiter : zurueck);
    box.setEscapeButton(beenden);
    box.exec();
    if (box.clickedButton() == zurueck)
        return Antwort::Zurueckholen;
    if (geprueft && box.clickedButton() == geprueft)
        return Antwort::GeprueftZurueckholen;
    if (weiter && box.clickedButton() == weiter)
        return Antwort::WeiterBenutzen;
    return Antwort::Beenden;
}

QString Rueckholung::beiseitePfad(const QString& datenbankpfad, const QDateTime& jetzt, bool beschaedigt)
{
    return QFileInfo(datenbankpfad)
            .dir()
            .filePath((beschaedigt ? QStringLiteral("vesperon_beschaedigt_%1.sqlite3")
                                   : QStringLiteral("vesperon_ersetzt_%1.sqlite3"))
                              .arg(jetzt.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
}

void Rueckholung::schrittHakenSetzen(std::function<void(Schritt)> haken)
{
    schrittHaken() = std::move(haken);
}

namespace {

// Takes back a restore before its working file replaced the catalogue; where
// that cannot be done whole, `liegt` names where the files lie.
void zuruecknehmen(const QString& datenbankpfad, const QString& beiseite, QString* grund, QString* liegt)
{
    QString warum;
    if (!Rueckholungsvermerk::zuruecknehmen(datenbankpfad, beiseite, &warum)) {
        *grund += QStringLiteral("\n") + warum;
        *liegt = beiseite;
    }
}

// The working copy opens and is brought to this version's schema before it
// takes anything's place.
bool arbeitskopiePruefen(const QString& arbeitskopie, QString* grund)
{
    Database probe(arbeitskopie);
    if (!probe.oeffnen(grund))
        return false;
    const QString befund = probe.schnellpruefung();
    if (befund != QLatin1String("ok")) {
        *grund = befund;
        return false;
    }
    return true;
}

// True once the backup stands in the catalogue's place.
bool einsetzen(const QString& datenbankpfad, const QString& sicherung, const QString& beiseite, QString* grund,
               QString* liegt)
{
    for (const QString& endung : Rueckholungsvermerk::endungen()) {
        if (QFileInfo::exists(beiseite + endung)) {
            *grund = QStringLiteral("Die Datei %1 besteht schon.").arg(beiseite + endung);
            return false;
        }
    }
    const QString arbeit = Rueckholungsvermerk::arbeitskopie(datenbankpfad);
    QFile::remove(arbeit);
    if (!Rueckholungsvermerk::schreiben(datenbankpfad, {sicherung, beiseite}, grund))
        return false;
    schrittGetan(Rueckholung::Schritt::Vermerkt);
    using Schritt = Rueckholung::Schritt;
    const std::pair<Schritt, std::function<bool()>> schritte[] = {
        // A raw copy brings its own journal or log along (never one set
        // aside): the check below applies it to the working copy.
        {Schritt::Kopiert,
         [&] {
             if (!Dateitausch::dauerhaftKopieren(sicherung, arbeit, grund))
                 return false;
             for (const Begleitdateien::Befund& b : Begleitdateien::pruefen(sicherung)) {
                 if (b.eigene() && b.endung != QLatin1String("-shm")
                     && !Dateitausch::dauerhaftKopieren(b.pfad, arbeit + b.endung, grund))
                     return false;
             }
             return true;
         }},
        {Schritt::Geprueft, [&] { return arbeitskopiePruefen(arbeit, grund); }},
        // A journal or log of the catalogue must never be applied to the
        // backup: they go aside with it.
        {Schritt::SeitendateienBeiseite,
         [&] {
             for (const QString& endung : Rueckholungsvermerk::endungen()) {
                 if (!endung.isEmpty() && QFileInfo::exists(datenbankpfad + endung)
                     && !Dateitausch::verschieben(datenbankpfad + endung, beiseite + endung, grund))
                     return false;
             }
             return true;
         }},
        {Schritt::ZweiterName, [&] { return Dateitausch::zweitenNamenGeben(datenbankpfad, beiseite, grund); }},
        // The one step that changes what the catalogue's name stands for.
        {Schritt::Eingesetzt, [&] { return Dateitausch::ersetzen(arbeit, datenbankpfad, grund); }},
    };
    for (const auto& [schritt, tun] : schritte) {
        if (!tun()) {
            zuruecknehmen(datenbankpfad, beiseite, grund, liegt);
            return false;
        }
        schrittGetan(schritt);
    }
    return true;
}

} // namespace

bool Rueckholung::zurueckholen(std::optional<Database>& datenbank, const QString& sicherung, const QString& befund,
                               const QDateTime& jetzt, QString* fehler, QString* liegtJetzt)
{
    const QString datenbankpfad = datenbank->pfad();
    const bool beschaedigt = !befund.isEmpty();
    const QString beiseite = beiseitePfad(datenbankpfad, jetzt, beschaedigt);
    // What the log says of the catalogue replaced, asked while it is open.
    const QString ersetzt = beschaedigt ? QStringLiteral("SQLite meldet: %1").arg(befund)
                            : datenbank->istOffen() && datenbank->enthaeltNutzerdaten()
                                    ? QStringLiteral("unbeschädigt, mit eigenen Daten")
                                    : QStringLiteral("ohne eigene Daten");
    // The connection to the catalogue is closed before its files move.
    datenbank.reset();
    QString grund;
    QString liegt;
    bool geholt = einsetzen(datenbankpfad, sicherung, beiseite, &grund, &liegt);
    datenbank.emplace(datenbankpfad);
    if (geholt) {
        geholt = datenbank->oeffnen(&grund);
        if (!geholt) {
            // It opened as the working copy a moment ago: the replaced
            // catalogue goes back in its place, under its own name.
            datenbank.emplace(datenbankpfad);
            for (const QString& endung : Rueckholungsvermerk::endungen()) {
                if (!endung.isEmpty())
                    QFile::remove(datenbankpfad + endung);
            }
            QString warum;
            if (Dateitausch::ersetzen(beiseite, datenbankpfad, &warum)
                && Rueckholungsvermerk::zuruecklegen(datenbankpfad, beiseite, &warum)) {
                Rueckholungsvermerk::loeschen(datenbankpfad);
            } else {
                grund += QStringLiteral("\n") + warum;
                liegt = beiseite;
            }
        } else {
            Rueckholungsvermerk::loeschen(datenbankpfad);
        }
    }

    if (!geholt) {
        QString text = QStringLiteral("Die Sicherung %1 konnte nicht zurückgeholt werden: %2")
                               .arg(QDir::toNativeSeparators(sicherung), grund);
        if (!liegt.isEmpty())
            text += QStringLiteral(" Die ersetzte Datenbank liegt jetzt als %1.").arg(QDir::toNativeSeparators(liegt));
        qCritical().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, kategorie, text);
        fehlerSetzen(fehler, grund);
        if (liegtJetzt)
            *liegtJetzt = liegt;
        return false;
    }
    protokollieren(datenbankpfad,
                   QStringLiteral("Sicherung zurückgeholt: Die ersetzte Datenbank (%1) liegt mit ihren Begleitdateien "
                                  "als %2 beiseite; an ihrer Stelle steht jetzt die Sicherung %3 vom %4.")
                           .arg(ersetzt, QDir::toNativeSeparators(beiseite), QDir::toNativeSeparators(sicherung),
                                sicherungszeit(sicherung)));
    return true;
}

QString Rueckholung::scheiternText(const QString& sicherung, const QString& grund, const QString& datenbankpfad,
                                   const QString& liegtJetzt)
{
    // The reason itself is the system's or SQLite's, in German or English
    // whatever the interface speaks: it goes to the operations log, the box
    // says in the operator's language what it means.
    QString kopf = tr("Die Sicherung „%1“ konnte nicht zurückgeholt werden.").arg(QFileInfo(sicherung).fileName());
    if (Speicherplatz::katalogVoll(grund, datenbankpfad))
        kopf += QStringLiteral("\n\n") + Speicherplatz::meldung(QFileInfo(datenbankpfad).absolutePath());
    if (liegtJetzt.isEmpty()) {
        return kopf + QStringLiteral("\n\n")
               + tr("Die Datenbank liegt unverändert an ihrem Platz:\n%1\nDie genaue Meldung steht im "
                    "Betriebsprotokoll.")
                         .arg(QDir::toNativeSeparators(datenbankpfad));
    }
    return kopf + QStringLiteral("\n\n") + fortsetzungGescheitertText(datenbankpfad, QString(), liegtJetzt)
           + QStringLiteral("\n\n") + tr("Die genaue Meldung steht im Betriebsprotokoll.");
}

QString Rueckholung::fortsetzungGescheitertText(const QString& datenbankpfad, const QString& grund,
                                                const QString& liegtJetzt)
{
    const QString name = QFileInfo(datenbankpfad).fileName();
    QString text;
    if (!grund.isEmpty())
        text = tr("Eine unterbrochene Rückholung ließ sich nicht abschließen. Die genaue Meldung steht im "
                  "Betriebsprotokoll.")
               + QStringLiteral("\n\n");
    return text
           + tr("Die Datenbank ließ sich nicht ganz an ihren Platz zurücklegen. Sie liegt jetzt (mit ihren "
                "Begleitdateien, Endungen „-journal“, „-wal“ und „-shm“) unter\n%1\n\nLumenvia legt sie beim "
                "nächsten Start zurück und fragt dann erneut. Gelingt das nicht, beenden Sie Lumenvia und benennen "
                "Sie die Datei (und ihre Begleitdateien) im Ordner\n%2\nin „%3“ um.")
                     .arg(QDir::toNativeSeparators(liegtJetzt),
                          QDir::toNativeSeparators(QFileInfo(datenbankpfad).absolutePath()), name);
}

namespace {

// A sound copy built from the damaged catalogue's readable rows into this
// start's backup, the parts that cannot be read taken from the newest
// backup that reads them; its story goes to the operations log.
void rettungBauen(Rueckholung::Angebot& angebot, Rueckholung::Ausgang& ausgang, const QString& datenbankpfad,
                  const QString& startkopie, const Sicherungspruefung::Befund& voll)
{
    angebot.rettung = Rettungskopie::bauen(datenbankpfad, startkopie,
                                           Rueckholung::rettungsquellen(angebot.datenordner, startkopie));
    const Rettungskopie::Ergebnis& r = angebot.rettung;
    if (r.gebaut && voll.urteil == Sicherungspruefung::Urteil::Fehlerhaft)
        mitSicherungenAbgleichen(datenbankpfad, startkopie, angebot.datenordner, voll);
    if (!r.gebaut) {
        angebot.ohneKopie = Rueckholung::ohneKopieText(r, angebot.datenordner);
        protokollieren(datenbankpfad,
                       QStringLiteral("Aus der beschädigten Datenbank ließ sich keine unbeschädigte Kopie "
                                      "bauen (%1 beim %2): %3")
                               .arg(Sqlitefehler::name(r.art),
                                    r.schreiben ? QStringLiteral("Schreiben der Kopie")
                                                : QStringLiteral("Lesen der Datenbank"),
                                    r.fehler),
                       QtWarningMsg);
        return;
    }
    ausgang.kopie = startkopie;
    QString text = QStringLiteral("Aus den lesbaren Zeilen der beschädigten Datenbank wurde die "
                                  "unbeschädigte Kopie %1 gebaut (%2 Zeilen).")
                           .arg(QDir::toNativeSeparators(startkopie))
                           .arg(r.zeilen);
    if (r.kopfErsetzt || r.schemaGesucht)
        text += QStringLiteral(" Kopf oder Schema der Datei waren zerstört; %1.")
                        .arg(r.schemaGesucht ? QStringLiteral("die Tabellen wurden auf ihren Seiten gefunden")
                                             : QStringLiteral("der Kopf kam aus einer Sicherung"));
    for (const Rettungskopie::Tabelle& t : r.tabellen) {
        text += QStringLiteral(" %1: %2 Zeilen gelesen").arg(t.name).arg(t.gelesen);
        if (!t.sicherung.isEmpty())
            text += QStringLiteral(", %1 aus der Sicherung %2")
                            .arg(t.ausSicherung)
                            .arg(QDir::toNativeSeparators(t.sicherung));
        if (t.fehlt)
            text += QStringLiteral(", unlesbare Teile fehlen");
        if (t.konflikte > 0)
            text += QStringLiteral(", %1 Zeilen ausgelassen (%2)").arg(t.konflikte).arg(t.konflikt);
        text += QLatin1Char('.');
    }
    protokollieren(datenbankpfad, text);
}

// The offer for a damaged catalogue: this start's backup where SQLite
// finds it sound (it then holds everything up to this start), else a copy
// built from the readable rows; the newest sound backup, or the raw copy
// where it holds a newer sound state.
void schadenAnbieten(Rueckholung::Angebot& angebot, Rueckholung::Ausgang& ausgang, const QString& datenbankpfad,
                     const QString& startkopie, const Rueckholung::Oeffnung& oeffnung, const QString& rohkopie,
                     const Sicherungspruefung::Befund& voll)
{
    using Lage = Rueckholung::Lage;
    angebot.lage = oeffnung.offen ? Lage::Beschaedigt : Lage::Unoeffenbar;
    angebot.befund = oeffnung.offen ? oeffnung.befund : oeffnung.fehler;
    if (!oeffnung.offen)
        angebot.art = oeffnung.art;
    protokollieren(datenbankpfad,
                   QStringLiteral("Schnellprüfung der Datenbank: SQLite meldet: %1").arg(angebot.befund),
                   QtWarningMsg);
    // This start's copy, written by SQLite from the damaged file: sound
    // where only indexes were hit (they are built anew), then it holds
    // everything up to this start. Otherwise it must never pass for a
    // backup, and the tables are tried on their own.
    bool kopieHeil = false;
    if (!startkopie.isEmpty() && QFileInfo::exists(startkopie)) {
        const Sicherungskopie::Zustand zustand = Sicherungskopie::zustand(startkopie);
        kopieHeil = zustand == Sicherungskopie::Zustand::Heil || zustand == Sicherungskopie::Zustand::Leer;
        if (!kopieHeil)
            Startsicherung::alsKopieDerBeschaedigungAblegen(startkopie);
    }
    // Also when the catalogue does not open: a damaged index can stop
    // a migration while every row can still be read. Another program's
    // file holds nothing of ours to build from.
    const bool fremd = !oeffnung.offen && oeffnung.art == Sqlitefehler::Art::Fremd;
    if (!kopieHeil && !fremd && !startkopie.isEmpty())
        rettungBauen(angebot, ausgang, datenbankpfad, startkopie, voll);
    angebot.sicherung = Sicherungsvermerke::neuesteHeile(angebot.datenordner);
    angebot.rohkopie = rohkopie.isEmpty() ? Rohkopie::nachSicherung(angebot.datenordner, angebot.sicherung)
                                          : rohkopie;
    // The raw copy holds the state right before its start, newer than
    // the backup offered: when it is sound with the user's data, it is
    // the state that holds the most, unless this start's own sound copy
    // is at hand (which holds the same).
    if (!gleicheDatei(angebot.sicherung, startkopie) && !angebot.rohkopie.isEmpty()
        && Rohkopie::zustand(angebot.rohkopie) == Sicherungskopie::Zustand::Heil) {
        angebot.sicherung = Rohkopie::katalog(angebot.rohkopie);
        angebot.ausRohkopie = true;
    }
}

// A catalogue without the user's data (cut to 0 bytes, emptied, or made
// anew because it was missing) beside a backup with data: that backup is
// held back until the operator has answered. False when there is nothing
// to offer.
bool leerAnbieten(Rueckholung::Angebot& angebot, Database& datenbank)
{
    using Lage = Rueckholung::Lage;
    const QString& datenordner = angebot.datenordner;
    const QString gehalten = Sicherungsvermerke::zurueckgehaltene(datenordner);
    if (!datenbank.enthaeltNutzerdaten()) {
        angebot.lage = Lage::Leer;
        angebot.sicherung = gehalten.isEmpty() ? Sicherungsvermerke::neuesteHeile(datenordner) : gehalten;
    } else {
        angebot.lage = Lage::FrueherLeer;
        angebot.sicherung = gehalten;
    }
    if (angebot.sicherung.isEmpty() || angebot.sicherung == Sicherungsvermerke::abgelehnte(datenordner))
        return false;
    Sicherungsvermerke::zurueckhalten(datenordner, angebot.sicherung);
    return true;
}

// What the operator answered, done: go on, end, or bring the backup back
// (a failed restore ends the start with a box saying where things are).
void antwortAusfuehren(Rueckholung::Angebot angebot, Rueckholung::Ausgang& ausgang,
                       std::optional<Database>& datenbank, const QDateTime& rueckholzeit)
{
    using Lage = Rueckholung::Lage;
    const QString datenbankpfad = datenbank->pfad();
    const QString sicherungNativ = QDir::toNativeSeparators(angebot.sicherung);
    switch (Rueckholung::fragen(angebot)) {
    case Rueckholung::Antwort::WeiterBenutzen:
        if (angebot.lage == Lage::Leer || angebot.lage == Lage::FrueherLeer) {
            Sicherungsvermerke::zurueckhaltenBeenden(angebot.datenordner, angebot.sicherung);
            protokollieren(datenbankpfad,
                           QStringLiteral("Auf Wunsch ohne die Sicherung %1 weiter; sie wird nicht mehr "
                                          "zurückgehalten und nicht mehr angeboten.")
                                   .arg(sicherungNativ));
        }
        return;
    case Rueckholung::Antwort::Beenden:
        protokollieren(datenbankpfad,
                       angebot.befund.isEmpty()
                               ? QStringLiteral("Die Datenbank enthält keine eigenen Daten; der Start wurde auf Wunsch "
                                                "beendet, ohne die Sicherung %1 zurückzuholen. Sie bleibt erhalten, "
                                                "bis die Frage beantwortet ist.")
                                         .arg(sicherungNativ)
                               : QStringLiteral("Die Datenbank ist beschädigt (SQLite meldet: %1); der Start wurde auf "
                                                "Wunsch beendet, ohne die Sicherung %2 zurückzuholen.")
                                         .arg(angebot.befund, sicherungNativ),
                       QtWarningMsg);
        ausgang.beenden = true;
        ausgang.exitCode = ausgang.oeffnung.offen ? 0 : 1;
        return;
    case Rueckholung::Antwort::GeprueftZurueckholen:
        angebot.sicherung = angebot.geprueft;
        break;
    case Rueckholung::Antwort::Zurueckholen:
        break;
    }
    QString grund;
    QString liegtJetzt;
    if (Rueckholung::zurueckholen(datenbank, angebot.sicherung, angebot.befund, rueckholzeit, &grund, &liegtJetzt)) {
        Sicherungsvermerke::zurueckhaltenBeenden(angebot.datenordner);
        ausgang.oeffnung = {true, QString(), datenbank->schnellpruefung(), Sqlitefehler::Art::Keiner};
        return;
    }
    ausgang.oeffnung.offen = false;
    ausgang.oeffnung.fehler = grund;
    QWidget anker;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Lumenvia"),
                    Rueckholung::scheiternText(angebot.sicherung, grund, datenbankpfad, liegtJetzt), QMessageBox::Ok,
                    aufBedienbildschirm(anker));
    box.setTextFormat(Qt::PlainText);
    box.exec();
    ausgang.beenden = true;
    ausgang.exitCode = 1;
}

} // namespace

Rueckholung::Ausgang Rueckholung::beimStart(std::optional<Database>& datenbank, const QString& datenordner,
                                            const QString& startkopie, QWidget* splash, const Oeffnung& oeffnung,
                                            const QString& rohkopie)
{
    Ausgang ausgang;
    ausgang.oeffnung = oeffnung;
    const QString datenbankpfad = datenbank->pfad();
    Angebot angebot;
    angebot.datenordner = datenordner;
    const bool beschaedigt = oeffnung.offen ? oeffnung.befund != QLatin1String("ok")
                                            : istBeschaedigung(oeffnung.art, datenbankpfad);
    // Asked for after SQLite's full check of a backup found wrong pages.
    const Sicherungspruefung::Befund voll = Sicherungspruefung::vorgemerkteRettung(datenordner);
    if (beschaedigt)
        schadenAnbieten(angebot, ausgang, datenbankpfad, startkopie, oeffnung, rohkopie, voll);
    else if (!oeffnung.offen || !leerAnbieten(angebot, *datenbank))
        return ausgang;
    angebot.vonDiesemStart = gleicheDatei(angebot.sicherung, startkopie);
    if (beschaedigt && voll.urteil == Sicherungspruefung::Urteil::Fehlerhaft) {
        angebot.geprueft = Sicherungspruefung::neuesteVollHeile(datenordner, startkopie);
        if (gleicheDatei(angebot.geprueft, angebot.sicherung))
            angebot.geprueft.clear();
    }
    // The time of the restore names the file the catalogue replaced goes
    // to; the box names it beforehand.
    const QDateTime rueckholzeit = Wanduhr::jetzt();
    angebot.beiseite = beiseitePfad(datenbankpfad, rueckholzeit, !angebot.befund.isEmpty());
    if (!angebot.vonDiesemStart)
        angebot.rettung = {};
    if (!qEnvironmentVariable("VESPERON_NO_GUI_ERRORS").isEmpty() || angebot.sicherung.isEmpty())
        return ausgang;
    if (splash)
        splash->close();
    ausgang.gefragt = true;
    antwortAusfuehren(angebot, ausgang, datenbank, rueckholzeit);
    return ausgang;
}
