/*
 * Offers the installed design sets and their moods in two lists, paints a sample slide for the
 * current choice, and imports or removes sets. The item data of the lists holds the set id and the
 * mood key, and the other methods read the choice from there. A new set leads first to
 * `stimmungenLaden` and then to `vorschauAktualisieren`, because the preview needs the mood
 * already selected; `listeLaden` runs the same two steps after it has read the sets from `ablage`.
 * `gemerkteStimmung` outlives these refills, so a mood the user picked returns as soon as a set
 * offers it.
 */
#include "design/designsetauswahl.h"

#include "database/database.h"
#include "design/designsetmaler.h"
#include "design/designsets.h"
#include "shell/dateidialoge.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Kept without the dot, since the file filter puts "*." in front of it.
const QString paketEndung = QStringLiteral("lumenviadesign");

// Only the keys "hell" and "dunkel" have a translated name; another key of a set, say "abend",
// appears in the list as it is written.
QString stimmungsName(const QString& schluessel)
{
    if (schluessel == QLatin1String("hell"))
        return DesignsetAuswahl::tr("Hell");
    if (schluessel == QLatin1String("dunkel"))
        return DesignsetAuswahl::tr("Dunkel");
    return schluessel;
}

// Plain text matters here because the findings label shows strings that come from a set, such as
// its origin.
QLabel* hinweisLabel(QWidget* eltern)
{
    auto* label = new QLabel(eltern);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setProperty("hinweis", true);
    return label;
}

} // namespace

// `db` may be null: the list then starts at the classic look and `speichern` returns false. The
// list is filled last, when the widgets that the refill touches exist.
DesignsetAuswahl::DesignsetAuswahl(Database* db, QWidget* parent)
    : QGroupBox(parent)
    , datenbank(db)
    , ablage(Designsets::ablageVorgabe())
{
    setObjectName(QStringLiteral("designsetAuswahl"));
    setTitle(tr("Ausgabe-Design (Designsets)"));
    // Has to be read before `listeLaden` below, which already looks for this mood in the stored
    // set.
    if (datenbank)
        gemerkteStimmung = datenbank->einstellungAusgabeDesignsetStimmung();

    liste = new QComboBox(this);
    liste->setObjectName(QStringLiteral("designsetListe"));
    stimmung = new QComboBox(this);
    stimmung->setObjectName(QStringLiteral("designsetStimmung"));
    importierenKnopf = new QPushButton(tr("Importieren…"), this);
    importierenKnopf->setToolTip(
        tr("Liest ein Designset-Paket (\".lumenviadesign\") oder eine Designmap (\"designmap.json\") ein."));
    entfernenKnopf = new QPushButton(tr("Entfernen"), this);
    vorschau = new QLabel(this);
    vorschau->setObjectName(QStringLiteral("designsetVorschau"));
    vorschau->setFixedSize(480, 270);
    vorschau->setAlignment(Qt::AlignCenter);
    vorschau->setTextFormat(Qt::PlainText);
    befund = hinweisLabel(this);
    befund->setObjectName(QStringLiteral("designsetBefund"));
    QLabel* erklaerung = hinweisLabel(this);
    erklaerung->setText(
        tr("Ein Designset legt Schrift, Farben und Formen für Vermeldungen, Termine und Countdown zugleich fest; der "
           "Wettbewerb behält seine eigene Darstellung. Solange ein Set gewählt ist, gelten dessen Werte statt der "
           "Darstellungseinstellungen dieser Module – die bleiben gespeichert und gelten wieder mit „Klassisch“."));

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(importierenKnopf);
    knoepfe->addWidget(entfernenKnopf);
    knoepfe->addStretch();
    auto* formular = new QFormLayout;
    formular->addRow(tr("Designset:"), liste);
    formular->addRow(tr("Stimmung:"), stimmung);
    formular->addRow(knoepfe);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(erklaerung);
    layout->addLayout(formular);
    layout->addWidget(vorschau, 0, Qt::AlignLeft);
    layout->addWidget(befund);

    // `stimmungenLaden` keeps the mood list silent while it refills, so the preview has to be
    // refreshed here by hand or it would still show the previous set.
    connect(liste, &QComboBox::currentIndexChanged, this, [this] {
        stimmungenLaden();
        vorschauAktualisieren();
        emit auswahlGeaendert();
    });
    // Refills are blocked from reaching this point, so only a real change of mood is remembered.
    // With "dunkel" remembered, a set that has only "hell" shows "hell", and the next set with
    // "dunkel" gets "dunkel" again.
    connect(stimmung, &QComboBox::currentIndexChanged, this, [this] {
        gemerkteStimmung = stimmung->currentData().toString();
        vorschauAktualisieren();
    });
    connect(importierenKnopf, &QPushButton::clicked, this, &DesignsetAuswahl::importieren);
    connect(entfernenKnopf, &QPushButton::clicked, this, &DesignsetAuswahl::entfernen);

    listeLaden(datenbank ? datenbank->einstellungAusgabeDesignset() : QString());
}

// Empty for the classic look. For a set that is gone it still returns the stored id, which is how
// the two cases are told apart.
QString DesignsetAuswahl::gewaehlteId() const
{
    return liste->currentData().toString();
}

// Without a database it returns false and leaves `fehler` untouched. For a set that is gone the id
// is passed on with an empty mood, as the mood list is empty then.
bool DesignsetAuswahl::speichern(QString* fehler)
{
    return datenbank
            && datenbank->einstellungAusgabeDesignsetSetzen(gewaehlteId(), stimmung->currentData().toString(), fehler);
}

QString DesignsetAuswahl::gewaehlterName() const
{
    const Designset* set = gewaehltesSet();
    return set ? set->name : QString();
}

// The pointer leads into `sets` and holds only until `listeLaden` assigns that list anew. Null
// means either the classic look or an id without a set.
const Designset* DesignsetAuswahl::gewaehltesSet() const
{
    const QString id = gewaehlteId();
    if (id.isEmpty())
        return nullptr;
    for (const Designset& set : sets) {
        if (set.id == id)
            return &set;
    }
    return nullptr;
}

// Signals stay blocked during the refill, otherwise `clear` and the first added entry would start
// the handler on a half-filled list. The mood list and the preview are therefore brought up to
// date by direct calls.
void DesignsetAuswahl::listeLaden(const QString& waehlen)
{
    sets = Designsets::verfuegbare(ablage);
    const bool vorher = liste->blockSignals(true);
    liste->clear();
    liste->addItem(tr("Klassisch (bisherige Darstellung)"), QString());
    for (const Designset& set : std::as_const(sets))
        liste->addItem(set.name, set.id);
    int index = liste->findData(waehlen, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A stored id without a set gets an entry of its own, so that saving the settings does not
    // silently turn the choice into the classic look.
    if (index < 0 && !waehlen.isEmpty()) {
        liste->addItem(tr("%1 (nicht mehr vorhanden)").arg(waehlen), waehlen);
        index = liste->count() - 1;
    }
    liste->setCurrentIndex(std::max(index, 0));
    stimmungenLaden();
    vorschauAktualisieren();
    liste->blockSignals(vorher);
}

// Chooses the remembered mood if the set has it, then the set's default mood, then the first
// entry. Without a set the list stays empty and disabled, and there is nothing to remove.
void DesignsetAuswahl::stimmungenLaden()
{
    // Unblocked, the first `addItem` would run the mood handler and overwrite `gemerkteStimmung`
    // before it is looked up below.
    const bool vorher = stimmung->blockSignals(true);
    stimmung->clear();
    const Designset* set = gewaehltesSet();
    if (!set) {
        stimmung->setEnabled(false);
        entfernenKnopf->setEnabled(false);
        stimmung->blockSignals(vorher);
        return;
    }
    // `QMap` returns its keys sorted, so "dunkel" stands before "hell" whatever their order in the
    // set's file.
    for (const QString& schluessel : set->stimmungen.keys())
        stimmung->addItem(stimmungsName(schluessel), schluessel);
    int index = stimmung->findData(gemerkteStimmung);
    if (index < 0)
        index = stimmung->findData(Designsets::vorgabeStimmung(*set));
    stimmung->setCurrentIndex(std::max(index, 0));
    stimmung->setEnabled(stimmung->count() > 1);
    entfernenKnopf->setEnabled(true);
    stimmung->blockSignals(vorher);
}

// Shows a picture only if the set exists and can be resolved; in the other cases the label carries
// the reason as text and the findings are cleared, so none of a previous set remain.
void DesignsetAuswahl::vorschauAktualisieren()
{
    const Designset* set = gewaehltesSet();
    if (!set) {
        vorschau->setPixmap(QPixmap());
        vorschau->setWordWrap(true);
        vorschau->setText(gewaehlteId().isEmpty()
                              ? tr("Klassische Darstellung – wie unter den einzelnen Modulen eingestellt.")
                              : tr("Dieses Designset ist nicht mehr vorhanden."));
        befund->clear();
        return;
    }
    QString fehler;
    const DesignsetStil stil = Designsets::aufloesen(*set, stimmung->currentData().toString(), &fehler);
    // An empty id marks a style that could not be resolved; `fehler` then says why.
    if (stil.id.isEmpty()) {
        vorschau->setPixmap(QPixmap());
        vorschau->setWordWrap(true);
        vorschau->setText(fehler);
        befund->clear();
        return;
    }
    // Comes before painting, so that the sample can be set in the set's own font files.
    Designsets::schriftenLaden(stil);

    // Painted at half the reference size and scaled down, so the preview
    // shows the proportions of the output rather than of the label.
    QImage bild(960, 540, QImage::Format_ARGB32_Premultiplied);
    {
        // The inner block ends the painter before the image is read for scaling.
        QPainter p(&bild);
        DesignTermin probe;
        probe.wochentag = tr("Samstag");
        probe.tag = QStringLiteral("14");
        probe.monat = tr("November");
        probe.titel = tr("Jugendgottesdienst");
        probe.details = {QStringLiteral("19:00 – 21:00"), tr("Gemeindesaal")};
        probe.beschreibung = tr("Mit Lobpreisband, Snacks und offenem Ende.");
        DesignsetMaler::termin(p, QRectF(0, 0, 960, 540), stil, probe);
    }
    const double dpr = devicePixelRatioF();
    // The picture is scaled to device pixels: at a ratio of 1.5 it becomes 720 × 405 and, with the
    // ratio set on the pixmap, still covers 480 × 270 in the label.
    const QSize ziel(int(std::lround(480 * dpr)), int(std::lround(270 * dpr)));
    QPixmap bildchen = QPixmap::fromImage(bild.scaled(ziel, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    bildchen.setDevicePixelRatio(dpr);
    vorschau->setPixmap(bildchen);

    QStringList zeilen;
    if (!set->herkunft.isEmpty())
        zeilen << tr("Version %1 · Herkunft: %2").arg(QString::number(set->version), set->herkunft);
    for (const DesignsetBefund& b : Designsets::beamerBefund(stil))
        zeilen << QStringLiteral("• ") + b.text;
    befund->setText(zeilen.join(QLatin1Char('\n')));
}

// Reads the source first only to learn its id and version, so that a replacement can be confirmed
// before anything in `ablage` changes. The actual import then starts again from the same source.
void DesignsetAuswahl::importieren()
{
    const QString titel = tr("Designset importieren");
    const QString datei = Dateidialoge::dateiOeffnen(
        this, titel, Dateidialoge::designset,
        tr("Designset (*.%1 designmap.json);;Designset-Paket (*.%1);;Designmap (designmap.json)").arg(paketEndung));
    if (datei.isEmpty())
        return;
    const QFileInfo info(datei);
    // A designmap stands for the folder around it, because the font and logo paths in it are
    // relative to that folder; a package is passed on as the file itself.
    const bool istOrdner = info.fileName().compare(QLatin1String("designmap.json"), Qt::CaseInsensitive) == 0;
    const QString quelle = istOrdner ? info.absolutePath() : info.absoluteFilePath();

    QString fehler;
    Designset neu;
    if (istOrdner) {
        neu = Designsets::ladenAusOrdner(quelle, &fehler);
    } else {
        // A file that is no package keeps the package's reason, not the
        // parser's complaint about empty input.
        const QByteArray karte = Designsets::paketDesignmap(quelle, &fehler);
        if (!karte.isEmpty())
            neu = Designsets::ausJson(karte, QString(), &fehler);
    }
    if (neu.id.isEmpty()) {
        warnen(titel, fehler);
        return;
    }
    for (const Designset& vorhanden : std::as_const(sets)) {
        if (vorhanden.id != neu.id)
            continue;
        const QString frage = tr("Das Designset „%1“ (Version %2) ist schon vorhanden. Durch die Fassung aus der Datei "
                                 "(Version %3) ersetzen?")
                                  .arg(vorhanden.name, QString::number(vorhanden.version),
                                       QString::number(neu.version));
        if (!fragen(titel, frage))
            return;
        break;
    }
    // Drops what the first reading may have left, so that a warning below carries only the
    // import's own reason.
    fehler.clear();
    const QString id = Designsets::importieren(quelle, ablage, &fehler);
    if (id.isEmpty()) {
        warnen(titel, fehler);
        return;
    }
    // Reads the sets again and selects the imported one, including one that replaced an older
    // version.
    listeLaden(id);
}

// Returns early for the classic entry, which has no id. If the removal fails, the list and the
// choice stay as they were; otherwise the choice falls back to the classic look.
void DesignsetAuswahl::entfernen()
{
    const QString id = gewaehlteId();
    if (id.isEmpty())
        return;
    const QString titel = tr("Designset entfernen");
    if (!fragen(titel, tr("Das Designset „%1“ aus Lumenvia entfernen? Die Ausgabe zeigt danach die klassische "
                          "Darstellung. Die Paketdatei, aus der es importiert wurde, bleibt unberührt.")
                           .arg(liste->currentText())))
        return;
    QString fehler;
    if (!Designsets::entfernen(ablage, id, &fehler)) {
        warnen(titel, fehler);
        return;
    }
    listeLaden(QString());
}

void DesignsetAuswahl::warnen(const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Closing the box without an answer counts as no, so neither a replacement nor a removal goes
// ahead by accident.
bool DesignsetAuswahl::fragen(const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Question, titel, text, QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}
