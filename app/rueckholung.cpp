/*
 * Handles a damaged catalogue while the program starts. beimStart decides whether there is damage,
 * looks for a sound backup and asks through fragen; on consent zurueckholen closes the connection,
 * moves the damaged files aside, copies the backup in and opens it. A failed step sets off the
 * moves back to the old names. The Database sits in the caller's optional and is destroyed and
 * rebuilt here, so that its connection does not hold the files while they move.
 */
#include "app/rueckholung.h"

#include "app/betriebsprotokoll.h"
#include "app/fehlertext.h"
#include "app/programmstart.h"
#include "database/database.h"
#include "database/sicherungskopie.h"

#include <QAbstractButton>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>

namespace {

const QString kategorie = QStringLiteral("Datenbank");

} // namespace

bool Rueckholung::istBeschaedigung(const QString& fehler)
{
    return Sicherungskopie::meldetBeschaedigung(fehler);
}

QString Rueckholung::sicherungszeit(const QString& sicherung)
{
    // The pattern is tied to the end of the name only. Digits that form no real date, such as
    // month 13, give an invalid time, and the file's last change is used as if the name had not
    // matched.
    static const QRegularExpression muster(QStringLiteral("vesperon_(\\d{8}-\\d{6})\\.sqlite3$"));
    const QRegularExpressionMatch treffer = muster.match(QFileInfo(sicherung).fileName());
    QDateTime zeit;
    if (treffer.hasMatch())
        zeit = QDateTime::fromString(treffer.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
    if (!zeit.isValid())
        zeit = QFileInfo(sicherung).lastModified();
    return zeit.toString(QStringLiteral("dd.MM.yyyy, HH:mm"));
}

QString Rueckholung::frageText(const QString& befund, const QString& sicherung, bool oeffnetNoch)
{
    const QString name = QFileInfo(sicherung).fileName();
    const QString ordner = QDir::toNativeSeparators(QFileInfo(sicherung).absolutePath());
    // All values go into one arg call, which replaces the markers in a single pass: a %2 inside
    // SQLite's message stays as it is. Chained calls would fill it with the next value.
    if (oeffnetNoch) {
        return tr("Die Datenbank ist beschädigt (SQLite meldet: %1).\n\n"
                  "Die neueste unbeschädigte Sicherung ist „%2“ vom %3. Lumenvia kann sie zurückholen: Die "
                  "beschädigte Datenbank wird mit ihren Begleitdateien beiseitegelegt und die Sicherung an ihre "
                  "Stelle kopiert. Was seit der Sicherung geändert wurde, fehlt danach.\n\n"
                  "Sie können die beschädigte Datenbank auch weiter benutzen oder Lumenvia beenden. Die "
                  "Sicherungen liegen im Ordner:\n%4")
                .arg(befund, name, sicherungszeit(sicherung), ordner);
    }
    return tr("Die Datenbank ist beschädigt und lässt sich nicht öffnen (SQLite meldet: %1).\n\n"
              "Die neueste unbeschädigte Sicherung ist „%2“ vom %3. Lumenvia kann sie zurückholen: Die "
              "beschädigte Datenbank wird mit ihren Begleitdateien beiseitegelegt und die Sicherung an ihre "
              "Stelle kopiert. Was seit der Sicherung geändert wurde, fehlt danach.\n\n"
              "Sonst beenden Sie Lumenvia. Die Sicherungen liegen im Ordner:\n%4")
            .arg(befund, name, sicherungszeit(sicherung), ordner);
}

Rueckholung::Antwort Rueckholung::fragen(const QString& befund, const QString& sicherung, bool oeffnetNoch)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Lumenvia"), frageText(befund, sicherung, oeffnetNoch));
    // The text holds the driver's message and file paths; as plain text, characters such as < in
    // them are shown and not read as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* zurueck = box.addButton(tr("Sicherung zurückholen"), QMessageBox::AcceptRole);
    QPushButton* weiter = oeffnetNoch ? box.addButton(tr("Beschädigte Datenbank weiter benutzen"),
                                                      QMessageBox::ActionRole)
                                      : nullptr;
    QPushButton* beenden = box.addButton(tr("Beenden"), QMessageBox::RejectRole);
    box.setDefaultButton(zurueck);
    box.setEscapeButton(beenden);
    box.exec();
    if (box.clickedButton() == zurueck)
        return Antwort::Zurueckholen;
    // weiter is null when the file no longer opens; testing it first keeps a null clickedButton
    // from matching. Whatever else ends the box falls through to Beenden, the answer that moves no
    // catalogue file.
    if (weiter && box.clickedButton() == weiter)
        return Antwort::WeiterBenutzen;
    return Antwort::Beenden;
}

QString Rueckholung::beiseitePfad(const QString& datenbankpfad, const QDateTime& jetzt)
{
    // The name is exact to the second: another attempt within the same second meets the existing
    // file and is refused by beiseitelegen.
    return QFileInfo(datenbankpfad)
            .dir()
            .filePath(QStringLiteral("vesperon_beschaedigt_%1.sqlite3")
                              .arg(jetzt.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
}

namespace {

// The side files go with the main file: a journal or log of the damaged file
// must never be applied to the backup brought in.
const QStringList endungen{QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

// Moves the catalogue with its side files to `beiseite`; on failure puts
// back what was moved. The endings moved, or nothing (with `fehler`).
std::optional<QStringList> beiseitelegen(const QString& datenbankpfad, const QString& beiseite, QString* fehler)
{
    // All four targets are checked before the first move, so a name already taken is found while
    // nothing has to be undone.
    for (const QString& endung : endungen) {
        if (QFile::exists(beiseite + endung)) {
            fehlerSetzen(fehler, QStringLiteral("Die Datei %1 besteht schon.").arg(beiseite + endung));
            return std::nullopt;
        }
    }
    QStringList verschoben;
    for (const QString& endung : endungen) {
        QFile datei(datenbankpfad + endung);
        // A side file that does not exist is normal and is not listed, so only endings that were
        // really moved are moved back later.
        if (!datei.exists())
            continue;
        if (!datei.rename(beiseite + endung)) {
            fehlerSetzen(fehler, QStringLiteral("%1 ließ sich nicht nach %2 verschieben: %3")
                                         .arg(datenbankpfad + endung, beiseite + endung, datei.errorString()));
            for (const QString& zurueck : std::as_const(verschoben))
                QFile::rename(beiseite + zurueck, datenbankpfad + zurueck);
            return std::nullopt;
        }
        verschoben << endung;
    }
    return verschoben;
}

// Copies the backup in under a working name first, so that a copy cut short
// (a full disk) never becomes the catalogue.
bool hineinkopieren(const QString& sicherung, const QString& datenbankpfad, QString* fehler)
{
    const QString arbeitskopie = datenbankpfad + QStringLiteral(".rueckholung");
    // QFile::copy does not overwrite, so a working copy left from an earlier attempt would make
    // this one fail.
    QFile::remove(arbeitskopie);
    QFile quelle(sicherung);
    if (!quelle.copy(arbeitskopie)) {
        fehlerSetzen(fehler, QStringLiteral("Die Sicherung %1 ließ sich nicht kopieren: %2")
                                     .arg(sicherung, quelle.errorString()));
        QFile::remove(arbeitskopie);
        return false;
    }
    // The copy takes over the backup's permissions; a write-protected backup would otherwise
    // become a catalogue that cannot be written.
    QFile::setPermissions(arbeitskopie, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile kopie(arbeitskopie);
    // QFile::rename refuses an existing target, so this works only after beiseitelegen has cleared
    // the catalogue's name.
    if (!kopie.rename(datenbankpfad)) {
        fehlerSetzen(fehler, QStringLiteral("Die Sicherung ließ sich nicht als %1 ablegen: %2")
                                     .arg(datenbankpfad, kopie.errorString()));
        QFile::remove(arbeitskopie);
        return false;
    }
    return true;
}

} // namespace

bool Rueckholung::zurueckholen(std::optional<Database>& datenbank, const QString& sicherung, const QString& befund,
                               const QDateTime& jetzt, QString* fehler)
{
    // datenbank must hold a Database on entry. Its path is kept as a copy because the reset below
    // destroys the object; pointers or references to the old Database are invalid from then on.
    const QString datenbankpfad = datenbank->pfad();
    const QString beiseite = beiseitePfad(datenbankpfad, jetzt);
    // The connection to the damaged file is closed before its files move.
    datenbank.reset();
    QString grund;
    bool geholt = false;
    if (const std::optional<QStringList> verschoben = beiseitelegen(datenbankpfad, beiseite, &grund)) {
        if (hineinkopieren(sicherung, datenbankpfad, &grund)) {
            datenbank.emplace(datenbankpfad);
            geholt = datenbank->oeffnen(&grund);
            if (!geholt) {
                // The connection is closed first, then the copied file goes along with side files
                // the opening may have created. This frees the names for the damaged files,
                // because rename would not replace anything there.
                datenbank.reset();
                for (const QString& endung : endungen)
                    QFile::remove(datenbankpfad + endung);
            }
        }
        if (!geholt) {
            for (const QString& endung : *verschoben)
                QFile::rename(beiseite + endung, datenbankpfad + endung);
        }
    }
    // Empty here after a failed step; callers can still dereference it afterwards, but the new
    // Database is not opened.
    if (!datenbank)
        datenbank.emplace(datenbankpfad);

    if (!geholt) {
        const QString text = QStringLiteral("Die Sicherung %1 konnte nicht zurückgeholt werden: %2")
                                     .arg(QDir::toNativeSeparators(sicherung), grund);
        qCritical().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, kategorie, text);
        fehlerSetzen(fehler, grund);
        return false;
    }
    const QString text = QStringLiteral("Sicherung zurückgeholt: Die beschädigte Datenbank (SQLite meldet: %1) liegt "
                                        "mit ihren Begleitdateien als %2 beiseite; an ihrer Stelle steht jetzt die "
                                        "Sicherung %3 vom %4.")
                                 .arg(befund, QDir::toNativeSeparators(beiseite),
                                      QDir::toNativeSeparators(sicherung), sicherungszeit(sicherung));
    qInfo().noquote() << text;
    Betriebsprotokoll::schreiben(datenbankpfad, kategorie, text);
    return true;
}

Rueckholung::Ausgang Rueckholung::beimStart(std::optional<Database>& datenbank, const QString& datenordner,
                                            const QString& sicherung, QWidget* splash, bool& offen,
                                            QString& fehler, QString& befund)
{
    // An open file counts as damaged for every finding other than exactly "ok", an empty one
    // included. A file that did not open counts only when the error text speaks of damage;
    // otherwise the caller gets gefragt false and goes on with its own handling.
    const bool beschaedigt = offen ? befund != QLatin1String("ok") : istBeschaedigung(fehler);
    if (!beschaedigt)
        return {};
    // Taken of the damaged file: whatever SQLite made of it, it must never
    // pass for a sound backup.
    if (!sicherung.isEmpty())
        Programmstart::alsKopieDerBeschaedigungAblegen(sicherung);

    // Any non-empty value suppresses the question and with it the restore: without an answer no
    // file is replaced.
    if (!qEnvironmentVariable("VESPERON_NO_GUI_ERRORS").isEmpty())
        return {};
    const QString heile = Programmstart::neuesteHeileSicherung(datenordner);
    if (heile.isEmpty())
        return {};

    const QString meldung = offen ? befund : fehler;
    if (splash)
        splash->close();
    Ausgang ausgang;
    ausgang.gefragt = true;
    const QString datenbankpfad = datenbank->pfad();
    switch (fragen(meldung, heile, offen)) {
    case Antwort::WeiterBenutzen:
        return ausgang;
    case Antwort::Beenden: {
        const QString text = QStringLiteral("Die Datenbank ist beschädigt (SQLite meldet: %1); der Start wurde auf "
                                            "Wunsch beendet, ohne die Sicherung %2 zurückzuholen.")
                                     .arg(meldung, QDir::toNativeSeparators(heile));
        qWarning().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, kategorie, text);
        ausgang.beenden = true;
        // Ending on request is a normal end while the file still opened; when it did not, the code
        // is 1 as for a failed opening.
        ausgang.exitCode = offen ? 0 : 1;
        return ausgang;
    }
    case Antwort::Zurueckholen:
        break;
    }

    QString grund;
    if (zurueckholen(datenbank, heile, meldung, QDateTime::currentDateTime(), &grund)) {
        offen = true;
        fehler.clear();
        // The old finding belonged to the replaced file, so the restored one is checked anew and
        // the caller judges by this value.
        befund = datenbank->schnellpruefung();
        return ausgang;
    }
    // zurueckholen has closed the earlier connection, so even a file that opened before is
    // reported as not open, and the start ends with 1.
    offen = false;
    fehler = grund;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Lumenvia"),
                    tr("Die Sicherung „%1“ konnte nicht zurückgeholt werden:\n%2\n\n"
                       "Die beschädigte Datenbank liegt unverändert an ihrem Platz. Die genaue Meldung steht im "
                       "Betriebsprotokoll.")
                            .arg(QFileInfo(heile).fileName(), grund),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    ausgang.beenden = true;
    ausgang.exitCode = 1;
    return ausgang;
}
