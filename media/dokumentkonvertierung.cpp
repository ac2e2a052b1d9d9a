// The office suite that turns PowerPoint files into PDFs: where it is looked
// for, and how one conversion runs.
#include "media/mediaimporter.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_WIN
const QLatin1String sofficeProgramm("soffice.exe");
#else
const QLatin1String sofficeProgramm("soffice");
#endif

constexpr int startWartezeitMs = 5000;
constexpr int abbruchWartezeitMs = 3000;

QString ausfuehrbaresSoffice(const QString& ordner)
{
    const QFileInfo kandidat(QDir(ordner).filePath(sofficeProgramm));
    if (kandidat.isFile() && kandidat.isExecutable())
        return kandidat.absoluteFilePath();
    return QString();
}

// The office suite's launcher is a script that starts the real program
// under a watchdog process of its own; ending the launcher alone leaves
// them running. It therefore starts as the leader of a process group of its
// own, and a conversion that has to be ended ends the whole group.
void eigeneProzessgruppe(QProcess& prozess)
{
#ifdef Q_OS_UNIX
    prozess.setChildProcessModifier([] { ::setsid(); });
#else
    Q_UNUSED(prozess)
#endif
}

void prozessgruppeBeenden(QProcess& prozess)
{
    if (prozess.state() == QProcess::NotRunning)
        return;
#ifdef Q_OS_UNIX
    // The leader is not reaped yet, so its number still names this group.
    const qint64 leiter = prozess.processId();
    if (leiter > 0)
        ::kill(-static_cast<pid_t>(leiter), SIGKILL);
#endif
    prozess.kill();
    prozess.waitForFinished(abbruchWartezeitMs);
}

} // namespace

void MediaImporter::pptxZeitlimitSetzen(int ms)
{
    pptxZeitlimitMs = ms > 0 ? ms : pptxStandardZeitlimitMs;
}

QStringList MediaImporter::sofficeStandardOrdner()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("C:/Program Files/LibreOffice/program"),
            QStringLiteral("C:/Program Files (x86)/LibreOffice/program")};
#else
    QStringList ordner{QStringLiteral("/usr/bin"), QStringLiteral("/usr/lib/libreoffice/program")};
    // The vendor's own packages install into a folder per version.
    const QStringList eigene = QDir(QStringLiteral("/opt"))
                                   .entryList({QStringLiteral("libreoffice*")}, QDir::Dirs | QDir::NoDotAndDotDot,
                                              QDir::Name);
    for (const QString& name : eigene)
        ordner.append(QStringLiteral("/opt/%1/program").arg(name));
    return ordner;
#endif
}

QString MediaImporter::sofficePfadErmitteln()
{
    return sofficePfadErmitteln(sofficeStandardOrdner(),
                                QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")));
}

QString MediaImporter::sofficePfadErmitteln(const QStringList& ordner, const QString& suchpfad)
{
    for (const QString& o : ordner) {
        const QString treffer = ausfuehrbaresSoffice(o);
        if (!treffer.isEmpty())
            return treffer;
    }
    // Empty and relative entries would name folders below whatever the
    // current folder happens to be; a program found there is not trusted.
    const QStringList eintraege = suchpfad.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& eintrag : eintraege) {
        if (QDir::isRelativePath(eintrag))
            continue;
        const QString treffer = ausfuehrbaresSoffice(eintrag);
        if (!treffer.isEmpty())
            return treffer;
    }
    return QString();
}

void MediaImporter::sofficeSucheFestlegen(const QStringList& ordner, const QString& suchpfad)
{
    sofficeSuche = SofficeSuche{ordner, suchpfad};
}

QString MediaImporter::sofficeSuchen() const
{
    if (sofficeSuche)
        return sofficePfadErmitteln(sofficeSuche->ordner, sofficeSuche->suchpfad);
    return sofficePfadErmitteln();
}

QString MediaImporter::pptxZuPdfKonvertieren(const QString& pptxPfad, QString* fehler)
{
    const auto melden = [fehler](const QString& text) {
        if (fehler)
            *fehler = text;
    };

    const QString programm = sofficeSuchen();
    if (programm.isEmpty()) {
        melden(QStringLiteral(
            "LibreOffice (\"soffice\") wurde weder im System-PATH noch an den üblichen Installationsorten gefunden. "
            "PPTX-Anzeige ist ohne LibreOffice nicht verfügbar, es wird stattdessen der Titel-Platzhalter angezeigt. "
            "Falls LibreOffice an einem anderen Ort installiert ist: dessen \"program\"-Ordner (enthält soffice.exe) "
            "zum System-PATH hinzufügen."));
        return QString();
    }

    // The office suite names its PDF after the PowerPoint file and overwrites
    // what is there. Converting into a folder of its own keeps it away from
    // every other file of the thumbnail folder; only the finished PDF is
    // moved out, under a name nothing else has.
    QTemporaryDir arbeitsordner(QDir(thumbnailOrdner).filePath(QStringLiteral(".konvertierung-XXXXXX")));
    if (!arbeitsordner.isValid()) {
        melden(QStringLiteral("Arbeitsordner für die PPTX-Konvertierung konnte nicht angelegt werden: %1")
                   .arg(arbeitsordner.errorString()));
        return QString();
    }
    // An absolute path never begins with "-", so the office suite cannot take
    // a file name for one of its options.
    const QFileInfo quelle(pptxPfad);
    const QString quellpfad = quelle.absoluteFilePath();

    // A profile of its own: an office suite the user has open (or a profile
    // left locked by a crash) must not take over or refuse the conversion.
    const QString profil = QDir(arbeitsordner.path()).filePath(QStringLiteral("profil"));
    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::SeparateChannels);
    eigeneProzessgruppe(prozess);
    // The office suite takes "-env:" settings wherever they stand.
    prozess.start(programm,
                  {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                   QStringLiteral("--outdir"), arbeitsordner.path(), quellpfad,
                   QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profil).toString()},
                  QIODevice::ReadWrite);
    if (!prozess.waitForStarted(startWartezeitMs)) {
        prozessgruppeBeenden(prozess);
        melden(QStringLiteral("LibreOffice wurde gefunden (%1), konnte aber nicht gestartet werden.").arg(programm));
        return QString();
    }
    prozess.closeWriteChannel();

    // The conversion takes seconds: it is awaited in a local event loop, so
    // that the window and the output keep running meanwhile.
    QEventLoop schleife;
    QTimer frist;
    frist.setSingleShot(true);
    bool zeitUeberschritten = false;
    connect(&prozess, &QProcess::finished, &schleife, [&schleife] { schleife.exit(eigenesSchleifenende); });
    connect(&frist, &QTimer::timeout, &schleife, [&schleife, &zeitUeberschritten] {
        zeitUeberschritten = true;
        schleife.exit(eigenesSchleifenende);
    });
    const QString dateiname = quelle.fileName();
    emit pptxKonvertierungLaeuft(dateiname, true);
    frist.start(pptxZeitlimitMs);
    const bool gewartet = prozess.state() == QProcess::NotRunning || abwarten(schleife);
    frist.stop();
    emit pptxKonvertierungLaeuft(dateiname, false);
    if (!gewartet || zeitUeberschritten) {
        prozessgruppeBeenden(prozess);
        if (!gewartet)
            melden(QStringLiteral("PPTX-Konvertierung abgebrochen: das Programm wird beendet."));
        else
            melden(QStringLiteral("PPTX-Konvertierung hat das Zeitlimit (%1s) überschritten und wurde abgebrochen.")
                       .arg(pptxZeitlimitMs / 1000.0, 0, 'g', 3));
        return QString();
    }
    if (prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0) {
        melden(QStringLiteral("PPTX-Konvertierung fehlgeschlagen (Exitcode %1): %2")
                   .arg(QString::number(prozess.exitCode()), QString::fromUtf8(prozess.readAllStandardError())));
        return QString();
    }

    const QString erzeugt = QDir(arbeitsordner.path()).filePath(quelle.completeBaseName() + QLatin1String(".pdf"));
    if (!QFileInfo(erzeugt).isFile()) {
        melden(QStringLiteral("Konvertierte PDF-Datei wurde nach dem Aufruf nicht gefunden: %1").arg(erzeugt));
        return QString();
    }
    // QFile::rename never replaces an existing file.
    const QString ziel = neuerDateiname(".pdf");
    if (!QFile::rename(erzeugt, ziel)) {
        // The PDF is usable where it lies; it must then outlive this call.
        arbeitsordner.setAutoRemove(false);
        melden(QStringLiteral("Konvertierte PDF-Datei konnte nicht umbenannt werden."));
        return erzeugt;
    }
    return ziel;
}
