#include "media/mediaimporter.h"

#include "app/fehlertext.h"
#include "app/programmfaeden.h"
#include "app/speicherplatz.h"

#include "database/database.h"
#include "database/fehlschlag.h"
#include "media/dekodierbarkeit.h"
#include "media/importbericht.h"
#include "output/medienrahmen.h"
#include "output/tonpruefung.h"

#include <QAudioOutput>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QThread>
#include <QThreadPool>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// Beyond this a picture is decoded for its thumbnail only where the format
// can decode it scaled down.
constexpr qint64 hoechstePixelVollDekodiert = 100'000'000;

// The logical screen of a GIF file from its header (bytes 6 to 9, little
// endian); empty when the file is too short.
QSize gifLeinwand(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    const QByteArray kopf = datei.read(10);
    if (kopf.size() < 10)
        return {};
    const auto wort = [&kopf](int i) {
        return int(quint8(kopf.at(i))) | (int(quint8(kopf.at(i + 1))) << 8);
    };
    return {wort(6), wort(8)};
}

// Compares two names the way an operator who numbered files reads them:
// ignoring case, with every run of digits compared as a number (foto2 before
// foto10). Written out rather than left to the collation of the system,
// which does not compare numbers everywhere (not in the C locale).
int natuerlichVergleichen(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            qsizetype endeA = i;
            while (endeA < a.size() && a.at(endeA).isDigit())
                ++endeA;
            qsizetype endeB = j;
            while (endeB < b.size() && b.at(endeB).isDigit())
                ++endeB;
            // Leading zeros do not change the number.
            qsizetype startA = i;
            while (startA + 1 < endeA && a.at(startA) == QLatin1Char('0'))
                ++startA;
            qsizetype startB = j;
            while (startB + 1 < endeB && b.at(startB) == QLatin1Char('0'))
                ++startB;
            const qsizetype laengeA = endeA - startA;
            const qsizetype laengeB = endeB - startB;
            if (laengeA != laengeB)
                return laengeA < laengeB ? -1 : 1;
            const int ziffern = QStringView(a).mid(startA, laengeA).compare(QStringView(b).mid(startB, laengeB));
            if (ziffern != 0)
                return ziffern;
            i = endeA;
            j = endeB;
            continue;
        }
        const int zeichen = QStringView(a).mid(i, 1).compare(QStringView(b).mid(j, 1), Qt::CaseInsensitive);
        if (zeichen != 0)
            return zeichen;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

// Entries by name in that order; names equal under it keep a fixed order by
// their exact spelling.
void natuerlichSortieren(QFileInfoList& eintraege)
{
    std::sort(eintraege.begin(), eintraege.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const int ergebnis = natuerlichVergleichen(a.fileName(), b.fileName());
        return ergebnis != 0 ? ergebnis < 0 : a.fileName() < b.fileName();
    });
}

// The files of a folder, then those of its subfolders one after the other,
// each in name order. Hidden files and folders are left out, and links to
// folders are not followed, so a link back up the tree cannot make the walk
// endless.
void dateienSammeln(const QString& ordnerPfad, QStringList& dateien)
{
    const QDir ordner(ordnerPfad);
    QFileInfoList eintraege = ordner.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    natuerlichSortieren(eintraege);
    for (const QFileInfo& datei : std::as_const(eintraege))
        dateien.append(datei.absoluteFilePath());

    QFileInfoList unterordner = ordner.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    natuerlichSortieren(unterordner);
    for (const QFileInfo& unter : std::as_const(unterordner)) {
        if (!unter.isSymLink())
            dateienSammeln(unter.absoluteFilePath(), dateien);
    }
}

} // namespace

MediaImporter::MediaImporter(Database* db, const QString& ordner, QObject* parent)
    : QObject(parent)
    , datenbank(db)
    , thumbnailOrdner(ordner)
    , faeden(new QThreadPool(this))
    , faedenAnzahl(std::max(1, QThread::idealThreadCount()))
{
    QDir().mkpath(thumbnailOrdner);
    faeden->setMaxThreadCount(faedenAnzahl);
}

void MediaImporter::arbeitsfaedenSetzen(int anzahl)
{
    faedenAnzahl = std::max(0, anzahl);
    faeden->setMaxThreadCount(std::max(1, faedenAnzahl));
}

int MediaImporter::arbeitsfaeden() const
{
    return faedenAnzahl;
}

void MediaImporter::metadatenFristSetzen(int ms)
{
    metadatenFristMs = ms > 0 ? ms : metadatenStandardFristMs;
}

void MediaImporter::standbildFristSetzen(int ms)
{
    standbildFristMs = ms > 0 ? ms : standbildStandardFristMs;
}

Medientyp MediaImporter::importierbar(const QString& pfad, QString* fehler)
{
    const QFileInfo info(pfad);
    if (!info.isFile()) {
        fehlerSetzen(fehler, QStringLiteral("Datei nicht gefunden: %1").arg(pfad));
        return Medientyp::Unbekannt;
    }
    const Medientyp typ = medientypFromDateiendung(pfad);
    if (typ == Medientyp::Unbekannt) {
        // Plain words for the log and the supporter: which kind it was and
        // which kinds are taken.
        const QString art = info.suffix().isEmpty() ? QStringLiteral("Der Dateiname hat keine Endung.")
                                                    : QStringLiteral("„.%1“.").arg(info.suffix());
        fehlerSetzen(fehler, QStringLiteral("Dateityp nicht unterstützt: %1 Aufgenommen werden %2.")
                                     .arg(art, Importbericht::unterstuetzteArten(false)));
    }
    return typ;
}

bool MediaImporter::ohneEreignisschleife(const QString& pfad, Medientyp typ)
{
    return typ == Medientyp::Standbild
        || (typ == Medientyp::Dokument && QFileInfo(pfad).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0);
}

bool MediaImporter::abwarten(QEventLoop& schleife)
{
    if (schleife.exec() == eigenesSchleifenende)
        return true;
    abbruch = true;
    return false;
}

void MediaImporter::platzpruefungBeginnen()
{
    thumbnailOrdnerVoll = false;
    datenbankVoll = false;
}

QString MediaImporter::platzMeldung() const
{
    return Speicherplatz::meldung(datenbankVoll ? QFileInfo(datenbank->pfad()).absolutePath() : thumbnailOrdner);
}

int MediaImporter::speichern(MediaObject objekt, bool nurFuerPlaylist, int zielOrdnerId, QString* fehler)
{
    objekt.playlistTemporaer = nurFuerPlaylist;
    objekt.ordnerId = zielOrdnerId;
    Fehlschlag grund;
    const int id = datenbank->medienobjektEinfuegen(objekt, &grund);
    if (id >= 0)
        return id;
    // A refused row takes its thumbnail and converted document along: a
    // failed import leaves nothing behind.
    for (const QString& datei : {objekt.thumbnailPfad, objekt.konvertierteDateiPfad}) {
        if (!datei.isEmpty())
            QFile::remove(datei);
    }
    // A full disk is told by the failing statement's code, never by its words.
    if (datenbank->schreibfehlerVoll(grund.art())) {
        Speicherplatz::protokollieren(datenbank->pfad(), QStringLiteral("Import %1").arg(objekt.dateipfad), grund);
        datenbankVoll = true;
        fehlerSetzen(fehler, platzMeldung());
        return -1;
    }
    fehlerSetzen(fehler, grund);
    return -1;
}

int MediaImporter::importiereDatei(const QString& pfad, QString* fehler, bool nurFuerPlaylist, int zielOrdnerId)
{
    abbruch = false;
    platzpruefungBeginnen();
    const Medientyp typ = importierbar(pfad, fehler);
    if (typ == Medientyp::Unbekannt)
        return -1;
    const int fehlschlaegeVorher = thumbnailFehlschlaege();
    metadatenAusgeblieben = false;
    metadatenFehlerText.clear();
    nichtDekodierbar.clear();
    const MediaObject objekt = metadatenErmitteln(pfad, typ);
    // Quitting ended the waits before the metadata came: such a row would
    // lack its duration or size for good, so none is stored.
    if (abbruch) {
        fehlerSetzen(fehler, QStringLiteral("Import abgebrochen, das Programm wird beendet: %1").arg(pfad));
        return -1;
    }
    if (metadatenAusgeblieben || !nichtDekodierbar.isEmpty()) {
        for (const QString& datei : {objekt.thumbnailPfad, objekt.konvertierteDateiPfad}) {
            if (!datei.isEmpty())
                QFile::remove(datei);
        }
        fehlerSetzen(fehler, !nichtDekodierbar.isEmpty()
                                 ? QStringLiteral("%1 Die Datei ist nicht aufgenommen: %2").arg(nichtDekodierbar, pfad)
                                 : ohneMediendatenText(pfad, metadatenFristMs, metadatenFehlerText));
        return -1;
    }
    const int id = speichern(objekt, nurFuerPlaylist, zielOrdnerId, fehler);
    if (id >= 0 && vorschauAusstehend(objekt.thumbnailPfad))
        nachholenVormerken();
    if (id >= 0 && thumbnailFehlschlaege() != fehlschlaegeVorher) {
        fehlerSetzen(fehler, platzFehlte() ? platzMeldung()
                                           : QStringLiteral("Vorschaubild konnte nicht geschrieben werden, die Datei "
                                                            "ist ohne Vorschaubild aufgenommen: %1").arg(pfad));
    }
    return id;
}

QString MediaImporter::ohneMediendatenText(const QString& pfad, int fristMs, const QString& grund)
{
    if (!grund.isEmpty())
        return QStringLiteral("Die Datei lässt sich nicht lesen (%1), sie ist nicht aufgenommen: %2").arg(grund, pfad);
    return QStringLiteral("Die Mediendaten (Länge, Bildgröße) kamen nicht innerhalb von %1 s, die Datei ist nicht "
                          "aufgenommen: %2")
        .arg(QString::number(fristMs / 1000.0, 'g', 3), pfad);
}

QList<int> MediaImporter::importiereOrdner(const QString& ordnerPfad, QString* fehler, int zielOrdnerId,
                                           Importbericht* bericht)
{
    QList<int> ids;
    if (!QFileInfo(ordnerPfad).isDir()) {
        fehlerSetzen(fehler, QStringLiteral("Ordner nicht gefunden: %1").arg(ordnerPfad));
        return ids;
    }
    // The waits below let the window work meanwhile; a second folder import
    // started from there would interleave its rows and progress with this one.
    if (ordnerImportLaeuft) {
        fehlerSetzen(fehler, QStringLiteral("Es läuft bereits ein Ordner-Import."));
        return ids;
    }
    ordnerImportLaeuft = true;
    abbruch = false;
    platzpruefungBeginnen();
    const int fehlschlaegeVorher = thumbnailFehlschlaege();

    // Gathered before the first import, so that the total of the progress
    // signal is known and files written meanwhile are not picked up.
    QStringList dateien;
    dateienSammeln(ordnerPfad, dateien);
    const int gesamt = static_cast<int>(dateien.size());

    // Pictures and PDFs are learnt ahead on the worker threads, a few more
    // than there are threads, so that none waits and memory stays bounded;
    // everything else is learnt here when its turn comes.
    QList<QFuture<MediaObject>> vorab(gesamt);
    int naechsterVorab = 0;
    const auto vorausStarten = [&](int aktuell) {
        if (faedenAnzahl == 0)
            return;
        const int grenze = std::min(gesamt, aktuell + 2 * faedenAnzahl + 1);
        for (; naechsterVorab < grenze; ++naechsterVorab) {
            const QString& pfad = dateien.at(naechsterVorab);
            const Medientyp typ = importierbar(pfad, nullptr);
            if (typ != Medientyp::Unbekannt && ohneEreignisschleife(pfad, typ))
                vorab[naechsterVorab] = QtConcurrent::run(faeden, [this, pfad, typ] { return metadatenErmitteln(pfad, typ); });
        }
    };

    for (int i = 0; i < gesamt && !abbruch; ++i) {
        vorausStarten(i);
        const QString name = QFileInfo(dateien.at(i)).fileName();
        emit importFortschritt(name, i, gesamt);
        QString grund;
        int id = -1;
        if (vorab.at(i).isValid()) {
            QFutureWatcher<MediaObject> waechter;
            QEventLoop schleife;
            connect(&waechter, &QFutureWatcherBase::finished, &schleife,
                    [&schleife] { schleife.exit(eigenesSchleifenende); });
            waechter.setFuture(vorab.at(i));
            if (!vorab.at(i).isFinished() && !abwarten(schleife))
                break;
            id = speichern(vorab.at(i).result(), false, zielOrdnerId, &grund);
        } else {
            id = importiereDatei(dateien.at(i), &grund, false, zielOrdnerId);
            if (abbruch)
                break;
        }
        if (id == -1) {
            qWarning().noquote() << "Import uebersprungen:" << name << grund;
            // A full disk is reported once for the whole import.
            if (bericht && !platzFehlte())
                bericht->abgelehnt(dateien.at(i), grund);
        } else
            ids.append(id);
        // On a full disk every further file would fail alike.
        if (platzFehlte())
            break;
    }
    // After a stop the pictures still being decoded finish unstored; their
    // thumbnails go with the clean-up at the end of the run.
    for (QFuture<MediaObject>& f : vorab) {
        if (f.isValid())
            f.waitForFinished();
    }
    ordnerImportLaeuft = false;
    if (nachholenVorgemerkt)
        QMetaObject::invokeMethod(this, &MediaImporter::nachholenAnstossen, Qt::QueuedConnection);
    const int ohneVorschaubild = thumbnailFehlschlaege() - fehlschlaegeVorher;
    if (platzFehlte()) {
        fehlerSetzen(fehler, platzMeldung());
    } else if (ohneVorschaubild > 0) {
        fehlerSetzen(fehler, QStringLiteral("%1 Vorschaubilder konnten nicht geschrieben werden, die Dateien sind "
                                            "ohne Vorschaubild aufgenommen: %2")
                                     .arg(QString::number(ohneVorschaubild), ordnerPfad));
    }
    emit importFortschritt(QString(), gesamt, gesamt);
    return ids;
}

MediaObject MediaImporter::metadatenErmitteln(const QString& pfad, Medientyp typ)
{
    const QFileInfo info(pfad);
    MediaObject objekt;
    objekt.dateipfad = pfad;
    objekt.medientyp = typ;
    objekt.titel = info.fileName();
    objekt.dateigroesseBytes = info.size();

    switch (typ) {
    case Medientyp::Standbild: {
        metadatenBild(pfad, &objekt);
        bool zuGross = false;
        const QImage bild = bildFuerThumbnailLesen(pfad, QSize(objekt.breitePx, objekt.hoehePx), &zuGross);
        // A picture that cannot be decoded gets no thumbnail, not even a
        // placeholder: the library list then shows it without one. One that
        // is too large to decode here gets the card.
        if (!bild.isNull())
            objekt.thumbnailPfad = thumbnailAusBildErzeugen(bild);
        else if (zuGross)
            objekt.thumbnailPfad = thumbnailPlatzhalter(pfad, typ);
        break;
    }
    case Medientyp::Video:
    case Medientyp::Audio:
        metadatenAvMedium(pfad, &objekt);
        if (objekt.thumbnailPfad.isEmpty())
            objekt.thumbnailPfad = thumbnailPlatzhalter(pfad, objekt.medientyp);
        break;
    case Medientyp::Dokument:
        metadatenDokument(pfad, &objekt);
        if (objekt.thumbnailPfad.isEmpty())
            objekt.thumbnailPfad = thumbnailPlatzhalter(pfad, typ);
        break;
    default:
        break;
    }
    return objekt;
}

void MediaImporter::metadatenBild(const QString& pfad, MediaObject* objekt)
{
    QImageReader leser(pfad);
    const QSize groesse = leser.size();
    if (groesse.width() >= 0 && groesse.height() >= 0) {
        objekt->breitePx = groesse.width();
        objekt->hoehePx = groesse.height();
    }
}

bool MediaImporter::zuGrossZumDekodieren(const QString& pfad, QSize kopfGroesse)
{
    const QImageReader leser(pfad);
    // Decoding such a picture whole would take gigabytes. Only JPEG decodes
    // at a fraction of its size; the other formats that accept a scaled size
    // decode the whole picture first and scale it afterwards. A GIF is
    // decoded onto its logical screen, whatever size its pictures have; the
    // reader reports only the first picture's size.
    const QSize dekodiert = leser.format() == "gif" ? kopfGroesse.expandedTo(gifLeinwand(pfad)) : kopfGroesse;
    const qint64 pixel = qint64(std::max(0, dekodiert.width())) * std::max(0, dekodiert.height());
    return pixel > hoechstePixelVollDekodiert && leser.format() != "jpeg";
}

QImage MediaImporter::bildFuerThumbnailLesen(const QString& pfad, QSize kopfGroesse, bool* zuGross)
{
    if (zuGrossZumDekodieren(pfad, kopfGroesse)) {
        if (zuGross)
            *zuGross = true;
        return QImage();
    }
    QImageReader leser(pfad);
    // A phone's photo stands as the phone showed it, as on the projector;
    // the scaled size below is taken before the turn, in the file's shape.
    leser.setAutoTransform(true);
    // Decoding a large picture only at twice the thumbnail size keeps a
    // camera picture of 12 megapixels at a few hundred kilobytes (JPEG
    // decodes it directly at a fraction of its size). Scaling into 400 x 400
    // and then into 200 x 200 truncates each side exactly as scaling the full
    // picture into 200 x 200 does, so the thumbnail's size is the same.
    if (kopfGroesse.width() > 400 || kopfGroesse.height() > 400) {
        const QSize zwischengroesse = kopfGroesse.scaled(400, 400, Qt::KeepAspectRatio);
        leser.setScaledSize(QSize(std::max(1, zwischengroesse.width()), std::max(1, zwischengroesse.height())));
    }
    return leser.read();
}

void MediaImporter::metadatenAvMedium(const QString& pfad, MediaObject* objekt)
{
    // The framework sets itself up on a worker; the window keeps working
    // while this waits for it.
    if (!Medienrahmen::bereit()) {
        QEventLoop start;
        Medienrahmen::wennBereit(&start, [&start] { start.exit(eigenesSchleifenende); });
        if (!abwarten(start))
            return;
    }
    // Whether this machine decodes the file's picture and sound is found
    // beside the player's load: the player alone takes a picture it cannot
    // decode for a file without one.
    QFutureWatcher<Dekodierbefund> befundWaechter;
    const Dekodierbarkeit::Abbruch abbruchDerPruefung = Dekodierbarkeit::neuerAbbruch();
    befundWaechter.setFuture(QtConcurrent::run(Programmfaeden::pool(), [pfad, abbruchDerPruefung] {
        return Dekodierbarkeit::pruefen(pfad, Dekodierbarkeit::standardGrenzeMs, abbruchDerPruefung);
    }));
    // An import that ends here early (cancelled, the window closed) ends
    // the check with it instead of leaving it to run out on a worker.
    const QScopeGuard pruefungBeenden([abbruchDerPruefung] { abbruchDerPruefung->store(true); });

    // Never shown and never heard: the output is muted and the frames go to a
    // sink nobody draws.
    Tonpruefung::ohneTongeraeteVorbereiten();
    QMediaPlayer player;
    QAudioOutput ton;
    ton.setMuted(true);
    QVideoSink senke;
    player.setAudioOutput(&ton);
    player.setVideoOutput(&senke);

    // Length and size are known once the framework has loaded the file (or
    // found it invalid). On a busy machine that takes many seconds: the
    // wait ends with that decision, and only a file still undecided after
    // the generous limit goes without, reported rather than stored half.
    // The framework's words on a file it cannot read, kept from the moment
    // it said them: its error state may not last until the wait is over.
    QString leseFehler;
    const auto entschieden = [&player, &leseFehler] {
        const QMediaPlayer::MediaStatus status = player.mediaStatus();
        return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::InvalidMedia
               || player.error() != QMediaPlayer::NoError;
    };
    const auto fehlerMerken = [&player, &leseFehler] {
        if (!leseFehler.isEmpty())
            return;
        if (player.error() != QMediaPlayer::NoError)
            leseFehler = player.errorString().trimmed().isEmpty() ? QStringLiteral("Fehler %1").arg(int(player.error()))
                                                                  : player.errorString().trimmed();
        else if (player.mediaStatus() == QMediaPlayer::InvalidMedia)
            leseFehler = QStringLiteral("ungültiges Medium");
    };
    QEventLoop schleife;
    QTimer frist;
    frist.setSingleShot(true);
    connect(&frist, &QTimer::timeout, &schleife, [&schleife] { schleife.exit(eigenesSchleifenende); });
    connect(&player, &QMediaPlayer::mediaStatusChanged, &schleife, [&schleife, &entschieden, &fehlerMerken] {
        fehlerMerken();
        if (entschieden())
            schleife.exit(eigenesSchleifenende);
    });
    connect(&player, &QMediaPlayer::errorOccurred, &schleife, [&schleife, &fehlerMerken] {
        fehlerMerken();
        schleife.exit(eigenesSchleifenende);
    });
    // The check's verdict that the framework refused the file is final: the
    // player, which on a busy machine may take minutes to say as much of a
    // file without a single frame, is not waited for any longer.
    const auto endgueltigAbgelehnt = [&befundWaechter] {
        if (!befundWaechter.isFinished())
            return false;
        const Dekodierbefund befund = befundWaechter.result();
        return befund.unlesbar && !befund.typUnbekannt;
    };
    connect(&befundWaechter, &QFutureWatcherBase::finished, &schleife, [&schleife, &endgueltigAbgelehnt] {
        if (endgueltigAbgelehnt())
            schleife.exit(eigenesSchleifenende);
    });
    player.setSource(QUrl::fromLocalFile(pfad));
    // The backend may decide before control returns here; the loop would
    // then wait out its whole time.
    fehlerMerken();
    // The framework gave up on the file before the limit ran out.
    bool vorzeitig = false;
    if (!entschieden() && !endgueltigAbgelehnt()) {
        frist.start(metadatenFristMs);
        const bool gewartet = abwarten(schleife);
        const bool abgelaufen = !frist.isActive();
        frist.stop();
        if (!gewartet)
            return;
        if (!entschieden()) {
            metadatenAusgeblieben = true;
            // Not the limit ended the wait but the framework, which gave up
            // on the file: its reason is the one to tell.
            vorzeitig = !abgelaufen;
            metadatenFehlerText = vorzeitig ? leseFehler : QString();
            qWarning().noquote() << (vorzeitig ? QStringLiteral("Import: %1 lieferte keine Mediendaten: %2")
                                                         .arg(pfad, leseFehler)
                                               : QStringLiteral("Import: %1 nannte seine Mediendaten nicht innerhalb "
                                                                "von %2 ms.")
                                                         .arg(pfad)
                                                         .arg(metadatenFristMs));
        }
    }

    // The framework's verdict on decoding decides before anything else: a
    // file it cannot decode is refused with the codec named.
    if (!befundWaechter.isFinished()) {
        QEventLoop warten;
        connect(&befundWaechter, &QFutureWatcherBase::finished, &warten,
                [&warten] { warten.exit(eigenesSchleifenende); });
        if (!befundWaechter.isFinished() && !abwarten(warten))
            return;
    }
    const Dekodierbefund befund = befundWaechter.result();
    if (befund.urteil == Dekodierbefund::Urteil::NichtDekodierbar) {
        nichtDekodierbar = befund.grund();
        player.stop();
        return;
    }
    // A file the framework refused outright (a clip without a single frame:
    // "no playable streams") is not taken, even where the player loaded it
    // without complaint. A file whose kind the framework cannot even find
    // (empty, or text under a media name) is a damaged file of the kind its
    // name says and is kept with a placeholder, as any damaged file is.
    if (befund.unlesbar && !befund.typUnbekannt) {
        metadatenAusgeblieben = true;
        // In the program's words; the framework's go to the log.
        qWarning().noquote() << QStringLiteral("Import: %1 abgelehnt: %2").arg(pfad, befund.fehler);
        metadatenFehlerText = !befund.ursache.isEmpty() ? befund.ursache : befund.fehler;
        player.stop();
        return;
    }
    // A file named as a video that holds sound only is what it holds.
    if (objekt->medientyp == Medientyp::Video && befund.nurTon())
        objekt->medientyp = Medientyp::Audio;
    if (metadatenAusgeblieben) {
        // Without the player's words, the framework's own on the file.
        if (vorzeitig && metadatenFehlerText.isEmpty())
            metadatenFehlerText = !befund.fehler.isEmpty() ? befund.fehler : QStringLiteral("keine Mediendaten");
        player.stop();
        return;
    }

    const qint64 dauerMs = player.duration();
    if (dauerMs > 0)
        objekt->dauerSekunden = dauerMs / 1000.0;
    const QSize aufloesung = player.metaData().value(QMediaMetaData::Resolution).toSize();
    if (aufloesung.isValid()) {
        objekt->breitePx = aufloesung.width();
        objekt->hoehePx = aufloesung.height();
    }

    QImage bild;
    if (objekt->medientyp == Medientyp::Video) {
        bool zeitAbgelaufen = false;
        bild = videoFrameErfassen(&player, &senke, &zeitAbgelaufen);
        if (abbruch)
            return;
        // The frame did not come in time (a busy machine, a very large
        // clip): a card stands in and the picture is read again later.
        if (bild.isNull() && zeitAbgelaufen)
            objekt->thumbnailPfad = thumbnailPlatzhalter(pfad, objekt->medientyp, true);
    } else if (objekt->medientyp == Medientyp::Audio) {
        const QMediaMetaData daten = player.metaData();
        bild = daten.value(QMediaMetaData::CoverArtImage).value<QImage>();
        if (bild.isNull())
            bild = daten.value(QMediaMetaData::ThumbnailImage).value<QImage>();
    }
    if (!bild.isNull())
        objekt->thumbnailPfad = thumbnailAusBildErzeugen(bild);
    player.stop();
}

void MediaImporter::metadatenDokument(const QString& pfad, MediaObject* objekt)
{
    const QString endung = QFileInfo(pfad).suffix();
    QString pdfPfad;
    if (endung.compare(QLatin1String("pptx"), Qt::CaseInsensitive) == 0) {
        QString grund;
        const QString konvertiert = pptxZuPdfKonvertieren(pfad, &grund);
        if (konvertiert.isEmpty()) {
            qWarning().noquote() << "PPTX-Konvertierung nicht verfuegbar, Titel-Platzhalter wird verwendet:" << grund;
            emit pptxKonvertierungFehlgeschlagen(QFileInfo(pfad).fileName(), grund);
            return;
        }
        objekt->konvertierteDateiPfad = konvertiert;
        pdfPfad = konvertiert;
    } else if (endung.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) {
        pdfPfad = pfad;
    } else {
        return;
    }

    int seiten = 0;
    QSize nennGroesse;
    const QImage seite = pdfErsteSeiteRendern(pdfPfad, &seiten, &nennGroesse);
    if (seiten < 1)
        return;
    objekt->dokumentSeitenanzahl = seiten;
    if (!seite.isNull()) {
        objekt->breitePx = nennGroesse.width();
        objekt->hoehePx = nennGroesse.height();
        objekt->thumbnailPfad = thumbnailAusBildErzeugen(seite);
    }
}
