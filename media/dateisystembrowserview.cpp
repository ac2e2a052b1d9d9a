// The file-system browser tab: construction, the selection and its preview,
// showing files live, the context menus, the favourites, the stored splitter
// states and the live marker.
#include "media/dateisystembrowserview.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "media/livemarkierung.h"
#include "media/livemarkierungdelegate.h"
#include "media/mediaimporter.h"
#include "media/ordnersymbole.h"
#include "shell/hinweistext.h"
#include "shell/eingabedialog.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Builds the tab around one QFileSystemModel and turns what the user does in the tree and the
// favourites list into previews and signals. A change of the current index runs through
// onAuswahlGeaendert to a folder summary or a file preview, and aktuellerPfad remembers the file
// so that a late video still can be matched to it. Showing a file live notes it in liveDatei
// before the signal goes out, which the player page relies on. Favourites are written to the
// database first, and the list is then loaded again from there.
const QString hauptSplitterSchluessel = QStringLiteral("durchsuchen/hauptSplitter");
const QString linkerSplitterSchluessel = QStringLiteral("durchsuchen/linkerSplitter");
// The picture keeps this much room to the label's edges.
constexpr int bildRand = 8;

// Both the tree and anzeigbareDateien take their file types from this list. The suffix lists
// further down, which choose preview and label, are separate and have to be extended as well when
// a type is added.
const QStringList& namensfilter()
{
    static const QStringList filter = {
        QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"), QStringLiteral("*.gif"),
        QStringLiteral("*.bmp"), QStringLiteral("*.webp"), QStringLiteral("*.svg"), QStringLiteral("*.mp4"),
        QStringLiteral("*.mkv"), QStringLiteral("*.avi"), QStringLiteral("*.mov"), QStringLiteral("*.webm"),
        QStringLiteral("*.mp3"), QStringLiteral("*.wav"), QStringLiteral("*.flac"), QStringLiteral("*.ogg"),
        QStringLiteral("*.pdf"), QStringLiteral("*.pptx")};
    return filter;
}

// The files directly in a folder that the name filters let through. The
// suffix is looked up in a set rather than matched against 18 patterns: a
// folder of 10,000 files is counted on every selection.
QStringList anzeigbareDateien(const QDir& verzeichnis, QDir::SortFlags sortierung)
{
    // Built once on the first call. Cutting two characters turns "*.jpg" into "jpg", so each
    // pattern must have exactly this form.
    static const QSet<QString> endungen = [] {
        QSet<QString> menge;
        for (const QString& muster : namensfilter())
            menge.insert(muster.mid(2));
        return menge;
    }();
    QStringList namen;
    for (const QString& name : verzeichnis.entryList(QDir::Files, sortierung)) {
        // Only the part after the last dot counts, in lower case: "urlaub.2.JPG" gives "jpg". A
        // name without a dot yields -1 and is left out.
        const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
        if (punkt >= 0 && endungen.contains(name.mid(punkt + 1).toLower()))
            namen << name;
    }
    return namen;
}

// Expects the suffix in lower case and without the dot, as dateiVorschauZeigen prepares it; "MP3"
// would not be found.
bool istAudioEndung(const QString& endung)
{
    static const QStringList endungen = {QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("flac"),
                                         QStringLiteral("ogg")};
    return endungen.contains(endung);
}

// "svg" is listed in the tree but has no picture preview.
bool hatBildvorschau(const QString& endung)
{
    static const QStringList endungen = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                         QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("webp")};
    return endungen.contains(endung);
}

// File and folder names come from the disk and are shown as written.
void hinweisBox(QWidget* eltern, const QString& titel, const QString& text)
{
    // Set explicitly, because a message box otherwise guesses the format and could read a name
    // with angle brackets as markup. exec returns only after the box is closed.
    QMessageBox box(QMessageBox::Information, titel, text, QMessageBox::Ok, eltern);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

// The order of the steps matters: the player page must exist before seitenStapel takes it in, and
// the tree needs its model before its selection model can be connected. db must not be null, since
// the favourites are loaded here already. An empty folder name is allowed and leaves out the still
// files on disk.
DateisystemBrowserView::DateisystemBrowserView(Database* db, const QString& ordner, QWidget* parent)
    : QWidget(parent)
    , datenbank(db)
    , vorschauOrdner(ordner)
{
    vorschauOrdnerAufraeumen();

    dateisystemModell = new QFileSystemModel(this);
    // Asked for every entry of a watched folder at each change in it.
    dateisystemModell->setIconProvider(new Ordnersymbole(dateisystemModell));
    // The empty path stands for the top of the file system, so the tree is not tied to one folder;
    // the same empty path gives its root index below.
    dateisystemModell->setRootPath(QString());
    dateisystemModell->setNameFilters(namensfilter());
    // Files that do not match are hidden instead of greyed out. The filters do not touch folders,
    // so every branch can still be opened.
    dateisystemModell->setNameFilterDisables(false);

    baum = new QTreeView(this);
    baum->setObjectName(QStringLiteral("dateisystemBaum"));
    baum->setModel(dateisystemModell);
    // Folders are never marked live.
    delegate = new LiveMarkierungDelegate(
            [this](const QModelIndex& index) {
                // The empty string is the delegate's answer for a folder; a file is given with its
                // full path.
                return dateisystemModell->isDir(index) ? QString() : dateisystemModell->filePath(index);
            },
            baum);
    baum->setItemDelegate(delegate);
    baum->setRootIndex(dateisystemModell->index(QString()));
    // Columns 1 to 3 of the model hold size, type and date; only the name in column 0 stays
    // visible.
    for (int spalte = 1; spalte <= 3; ++spalte)
        baum->hideColumn(spalte);
    baum->header()->hide();
    connect(baum, &QTreeView::doubleClicked, this, &DateisystemBrowserView::onDoppelklick);
    // The operator's own files are where a search usually begins: the tree
    // opens at the home folder instead of the bare root. Nothing is
    // selected, so no preview or summary is made at start.
    const QModelIndex heim = dateisystemModell->index(QDir::homePath());
    if (heim.isValid()) {
        baum->scrollTo(heim, QAbstractItemView::PositionAtTop);
        baum->expand(heim);
    }
    baum->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(baum, &QWidget::customContextMenuRequested, this, &DateisystemBrowserView::onKontextmenue);

    bildLabel = new QLabel(this);
    bildLabel->setObjectName(QStringLiteral("vorschauBild"));
    bildLabel->setAlignment(Qt::AlignCenter);
    bildLabel->setMinimumSize(220, 160);
    bildLabel->setProperty("rolle", QStringLiteral("tief"));
    bildLabel->setTextFormat(Qt::PlainText);
    bildLabel->setText(tr("Keine Auswahl"));
    infoLabel = new QLabel(this);
    infoLabel->setObjectName(QStringLiteral("infoLabel"));
    infoLabel->setWordWrap(true);
    infoLabel->setTextFormat(Qt::PlainText);
    infoLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    vorschauSeite = new QWidget(this);
    auto* vorschauLayout = new QVBoxLayout(vorschauSeite);
    vorschauLayout->setContentsMargins(0, 0, 0, 0);
    vorschauLayout->addWidget(bildLabel, 1);
    vorschauLayout->addWidget(infoLabel, 0);

    // Has to come before the stack is filled, because it creates playerSeite.
    playerSeiteAufbauen();

    seitenStapel = new QStackedWidget(this);
    seitenStapel->setObjectName(QStringLiteral("seitenStapel"));
    seitenStapel->addWidget(vorschauSeite);
    seitenStapel->addWidget(playerSeite);
    seitenStapel->setCurrentWidget(vorschauSeite);

    vorschauGruppe = new QGroupBox(tr("Vorschau"), this);
    vorschauGruppe->setObjectName(QStringLiteral("vorschauGruppe"));
    auto* gruppenLayout = new QVBoxLayout(vorschauGruppe);
    gruppenLayout->addWidget(seitenStapel);
    // The title follows the page, whoever switches it. currentChanged fires only on a real change,
    // so repeated progress reports do not set the title again.
    connect(seitenStapel, &QStackedWidget::currentChanged, this, [this] {
        vorschauGruppe->setTitle(seitenStapel->currentWidget() == playerSeite ? tr("Wiedergabe") : tr("Vorschau"));
    });

    // The selection model exists only since setModel; a later setModel would replace it and leave
    // this connection on the old one.
    connect(baum->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DateisystemBrowserView::onAuswahlGeaendert);

    linkerSplitter = new QSplitter(Qt::Vertical, this);
    linkerSplitter->setObjectName(QStringLiteral("linkerSplitter"));
    linkerSplitter->addWidget(baum);
    auto* favoritenGruppe = new QGroupBox(tr("Favoriten"), this);
    favoritenListe = new QListWidget(favoritenGruppe);
    favoritenListe->setObjectName(QStringLiteral("favoritenListe"));
    favoritenListe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(favoritenListe, &QListWidget::itemDoubleClicked, this, &DateisystemBrowserView::onFavoritDoppelklick);
    connect(favoritenListe, &QWidget::customContextMenuRequested, this,
            &DateisystemBrowserView::onFavoritKontextmenue);
    auto* favoritenLayout = new QVBoxLayout(favoritenGruppe);
    favoritenLayout->addWidget(favoritenListe);
    linkerSplitter->addWidget(favoritenGruppe);
    linkerSplitter->setStretchFactor(0, 4);
    linkerSplitter->setStretchFactor(1, 1);
    linkerSplitter->setChildrenCollapsible(false);
    favoritenNeuLaden();

    linkerSplitter->addWidget(Hinweistext::block(
            {tr("Doppelklick auf eine Datei zeigt sie sofort an, ohne Import."),
             tr("Rechtsklick auf einen Ordner startet eine Diashow oder fügt ihn komplett zur Playlist hinzu.")},
            this));
    linkerSplitter->setStretchFactor(2, 0);

    hauptSplitter = new QSplitter(Qt::Horizontal, this);
    hauptSplitter->setObjectName(QStringLiteral("hauptSplitter"));
    hauptSplitter->addWidget(linkerSplitter);
    hauptSplitter->addWidget(vorschauGruppe);
    hauptSplitter->setStretchFactor(0, 3);
    hauptSplitter->setStretchFactor(1, 2);
    hauptSplitter->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hauptSplitter, 1);

    vorschauMaschinerieAufbauen();

    QSettings einstellungen;
    // Restored before the connection is made and saved on every move of a handle. With no stored
    // state the stretch factors above decide the sizes. The lambda copies both names with an
    // initialiser, as structured bindings cannot be captured directly everywhere.
    for (const auto& [splitter, schluessel] : {std::pair{hauptSplitter, hauptSplitterSchluessel},
                                               std::pair{linkerSplitter, linkerSplitterSchluessel}}) {
        const QByteArray zustand = einstellungen.value(schluessel).toByteArray();
        if (!zustand.isEmpty())
            splitter->restoreState(zustand);
        connect(splitter, &QSplitter::splitterMoved, this, [splitter = splitter, schluessel = schluessel] {
            QSettings().setValue(schluessel, splitter->saveState());
        });
    }
}

bool DateisystemBrowserView::istVideoEndung(const QString& endung)
{
    static const QStringList endungen = {QStringLiteral("mp4"), QStringLiteral("mkv"), QStringLiteral("avi"),
                                         QStringLiteral("mov"), QStringLiteral("webm")};
    return endungen.contains(endung);
}

// Gives the text for files without a picture preview. Types without a case of their own, such as
// "svg", end as the general word at the bottom.
QString DateisystemBrowserView::dateiartBezeichnung(const QString& endung) const
{
    if (istVideoEndung(endung))
        return tr("Video");
    if (istAudioEndung(endung))
        return tr("Audio");
    if (endung == QLatin1String("pdf"))
        return tr("PDF-Dokument");
    if (endung == QLatin1String("pptx"))
        return tr("Präsentation");
    return tr("Datei");
}

// Returns absolute paths sorted by name and does not go into subfolders. The context menu uses
// this list both for its count and for the slideshow or playlist.
QStringList DateisystemBrowserView::unterstuetzteDateienImOrdner(const QString& ordner) const
{
    const QDir verzeichnis(ordner);
    QStringList pfade;
    for (const QString& name : anzeigbareDateien(verzeichnis, QDir::Name))
        pfade << verzeichnis.absoluteFilePath(name);
    return pfade;
}

bool DateisystemBrowserView::istDatei(const QModelIndex& index) const
{
    return index.isValid() && !dateisystemModell->isDir(index);
}

// Makes an object straight from the path, without asking the database. The type comes from the
// file extension alone, so the content is not examined here; fields not set keep their defaults.
MediaObject DateisystemBrowserView::objektFuerDatei(const QString& pfad) const
{
    MediaObject obj;
    obj.dateipfad = pfad;
    obj.medientyp = medientypFromDateiendung(pfad);
    obj.titel = QFileInfo(pfad).fileName();
    return obj;
}

// Returns false without any change for a folder, an invalid index or an unknown type.
bool DateisystemBrowserView::onDoppelklick(const QModelIndex& index)
{
    if (!istDatei(index))
        return false;
    const MediaObject obj = objektFuerDatei(dateisystemModell->filePath(index));
    if (obj.medientyp == Medientyp::Unbekannt)
        return false;
    titelLabel->setText(obj.titel);
    // The state is set before the signal, so that a report arriving while the signal is still
    // being handled already finds this file in liveDatei. The page itself changes only with the
    // first fitting progress report.
    liveDatei = obj.dateipfad;
    liveDateiAngezeigt = true;
    wiedergabeLaeuft = true;
    playPauseSchaltflaecheAktualisieren();
    emit medienobjektAktiviert(obj);
    return true;
}

// Takes the same path as a double click; with no current entry the index is invalid and the answer
// is false.
bool DateisystemBrowserView::liveAnzeigen()
{
    return onDoppelklick(baum->currentIndex());
}

bool DateisystemBrowserView::zurPlaylistHinzufuegen()
{
    const QModelIndex index = baum->currentIndex();
    if (!istDatei(index))
        return false;
    // The signal carries a list, so a single file travels as a list of one path.
    emit ordnerZurPlaylistHinzufuegenAngefordert({dateisystemModell->filePath(index)});
    return true;
}

// Leaves liveDatei and the page alone: they change when the output reports what it shows instead.
void DateisystemBrowserView::stopAnzeige()
{
    wiedergabeLaeuft = false;
    playPauseSchaltflaecheAktualisieren();
    emit stopAngefordert();
}

void DateisystemBrowserView::bildLabelText(const QString& text)
{
    bildLabel->setPixmap(QPixmap());
    bildLabel->setText(text);
}

void DateisystemBrowserView::onAuswahlGeaendert(const QModelIndex& aktuell, const QModelIndex& vorher)
{
    Q_UNUSED(vorher)
    aktuellerPfad.clear();
    // Stops a still that is waiting or being read for the previous selection before the new entry
    // fills the label. Only the file branch sets aktuellerPfad again, so it stays empty for
    // folders and for no selection.
    videoVorschauAbbrechen();
    if (!aktuell.isValid()) {
        bildLabelText(tr("Keine Auswahl"));
        infoLabel->clear();
    } else if (dateisystemModell->isDir(aktuell)) {
        ordnerZusammenfassungZeigen(dateisystemModell->filePath(aktuell));
    } else {
        dateiVorschauZeigen(dateisystemModell->filePath(aktuell));
    }
}

void DateisystemBrowserView::dateiVorschauZeigen(const QString& pfad)
{
    aktuellerPfad = pfad;
    const QFileInfo info(pfad);
    const QString endung = info.suffix().toLower();
    const qint64 groesse = info.size();
    // From 1048576 bytes on the size is given in MB with one decimal, below that in whole KB:
    // 1572864 bytes become 1.5 MB, 512000 become 500 KB.
    const QString groessenText = groesse / 1048576.0 >= 1
            ? tr("%1 MB").arg(groesse / 1048576.0, 0, 'f', 1)
            : tr("%1 KB").arg(groesse / 1024.0, 0, 'f', 0);
    QStringList zeilen = {info.fileName(), tr("%1 · %2").arg(endung.toUpper(), groessenText)};

    if (hatBildvorschau(endung)) {
        QImageReader leser(pfad);
        leser.setAutoTransform(true);
        // Asks for the dimensions without decoding the picture. If they are not available, the
        // pixel line and the scaling are left out, and the read below decides whether there is a
        // preview.
        const QSize kopf = leser.size();
        if (kopf.isValid()) {
            zeilen << tr("%1 × %2 Pixel").arg(QString::number(kopf.width()), QString::number(kopf.height()));
            // Decoded straight at the label's size: a camera picture never
            // needs its full memory. The reader scales before it turns the
            // picture upright, so a turned picture is fitted turned.
            QSize platz = bildLabel->size().expandedTo(bildLabel->minimumSize()) - QSize(bildRand, bildRand);
            // The flag is a single bit that is also contained in the 270 degree turn and in the
            // mirrored quarter turns, so one test covers every case that swaps width and height.
            const bool gedreht = leser.transformation() & QImageIOHandler::TransformationRotate90;
            if (gedreht)
                platz.transpose();
            // Example: with 400 × 300 free, a 4000 × 3000 picture to be turned gets the swapped
            // space 300 × 400 and is read at 300 × 225. Turned upright it is 225 × 300 and fits.
            // Small pictures are enlarged the same way.
            const QSize ziel = kopf.scaled(platz, Qt::KeepAspectRatio);
            // A very flat picture can round down to a height of 0: 10000 × 10 in 400 × 300 gives
            // 400 × 0. At least one pixel is kept on each side.
            leser.setScaledSize(ziel.expandedTo(QSize(1, 1)));
        }
        // The check comes before the read, so a picture it turns down is not decoded. It then
        // shows the same text as one that cannot be read.
        const QImage bild = MediaImporter::zuGrossZumDekodieren(pfad, kopf) ? QImage() : leser.read();
        if (bild.isNull()) {
            bildLabelText(tr("Vorschau nicht möglich"));
        } else {
            bildLabel->setPixmap(QPixmap::fromImage(bild));
            bildLabel->setText(QString());
        }
    } else {
        // The text has to be set before the still is requested: a still from memory or from disk
        // is put into the label at once, and the text would otherwise replace it.
        bildLabelText(dateiartBezeichnung(endung));
        if (istVideoEndung(endung))
            videoVorschauAnstossen(pfad);
    }
    infoLabel->setText(zeilen.join(QLatin1Char('\n')));
}

void DateisystemBrowserView::ordnerZusammenfassungZeigen(const QString& ordner)
{
    // Only the number matters here, so the names are not sorted.
    const int anzahl = static_cast<int>(anzeigbareDateien(QDir(ordner), QDir::NoSort).size());
    const QFileInfo info(ordner);
    // The top of the file system has no name of its own.
    const QString name = info.fileName().isEmpty() ? ordner : info.fileName();
    bildLabelText(tr("Ordner"));
    infoLabel->setText(tr("%1\n%2 anzeigbare Datei(en)").arg(name, QString::number(anzahl)));
}

void DateisystemBrowserView::onKontextmenue(const QPoint& pos)
{
    const QModelIndex index = baum->indexAt(pos);
    // Files and empty space have no menu.
    if (!index.isValid() || !dateisystemModell->isDir(index))
        return;
    const QString ordner = dateisystemModell->filePath(index);
    const QStringList dateien = unterstuetzteDateienImOrdner(ordner);
    const int n = static_cast<int>(dateien.size());

    QMenu menue(this);
    QAction* diashow = nullptr;
    QAction* playlist = nullptr;
    // Without displayable files both actions stay null and only the favourite entry is offered.
    if (n > 0) {
        diashow = menue.addAction(tr("Diashow starten (%1 Dateien, ohne Import)").arg(n));
        playlist = menue.addAction(tr("Ordner zur Playlist hinzufügen (%1 Dateien)").arg(n));
        menue.addSeparator();
    }
    QAction* favorit = menue.addAction(tr("Zu Favoriten hinzufügen"));
    QAction* gewaehlt = menue.exec(baum->viewport()->mapToGlobal(pos));
    // This check is also needed for the comparisons below: a closed menu returns null and would
    // otherwise equal a diashow action that was never created.
    if (!gewaehlt)
        return;

    if (gewaehlt == diashow) {
        bool ok = false;
        const double sekunden = Eingabedialog::kommazahl(this, tr("Diashow starten"), tr("Sekunden pro Bild:"), 5, 1,
                                                        600, 1, &ok, 1);
        if (!ok)
            return;
        QList<MediaObject> objekte;
        // The slideshow leaves out files of unknown type, while the playlist receives the complete
        // list.
        for (const QString& pfad : dateien) {
            const MediaObject obj = objektFuerDatei(pfad);
            if (obj.medientyp != Medientyp::Unbekannt)
                objekte << obj;
        }
        emit diashowAngefordert(objekte, sekunden);
    } else if (gewaehlt == playlist) {
        emit ordnerZurPlaylistHinzufuegenAngefordert(dateien);
    } else if (gewaehlt == favorit) {
        // Only the table's key on the path says that the folder is one
        // already; any other refusal is a failed write of the catalogue.
        Fehlschlag fehler;
        const int id = datenbank->favoritHinzufuegen(ordner, &fehler);
        if (id < 0 && fehler.konflikt()) {
            hinweisBox(this, tr("Favorit"),
                       tr("\"%1\" ist bereits als Favorit vorhanden.").arg(QFileInfo(ordner).fileName()));
        } else if (datenbank->schreibmeldung().ergebnis(id, tr("Favorit „%1“").arg(QFileInfo(ordner).fileName()),
                                                        fehler)) {
            // Read again from the table, so the new entry carries the id that a later removal
            // needs.
            favoritenNeuLaden();
        }
    }
}

// Rebuilds the whole list; clear deletes the old items, so no pointer to one may be kept across
// this call. Each new item belongs to the list through its constructor.
void DateisystemBrowserView::favoritenNeuLaden()
{
    favoritenListe->clear();
    for (const FavoritInfo& favorit : datenbank->favoritenLaden(nullptr)) {
        auto* item = new QListWidgetItem(QFileInfo(favorit.pfad).fileName(), favoritenListe);
        // The visible text is only the last part of the path and may occur twice. The id here
        // serves the removal, the path in the next role serves the jump to the folder.
        item->setData(Qt::UserRole, favorit.id);
        item->setData(Qt::UserRole + 1, favorit.pfad);
        item->setToolTip(favorit.pfad);
    }
}

void DateisystemBrowserView::onFavoritDoppelklick(QListWidgetItem* item)
{
    if (item)
        zuOrdnerSpringen(item->data(Qt::UserRole + 1).toString());
}

void DateisystemBrowserView::zuOrdnerSpringen(const QString& ordner)
{
    // The folder may have been deleted or moved since it was stored, so the disk is asked before
    // the model. The favourite itself stays in the list.
    if (!QFileInfo(ordner).isDir()) {
        hinweisBox(this, tr("Favorit"), tr("Der Ordner \"%1\" existiert nicht mehr.").arg(ordner));
        return;
    }
    const QModelIndex index = dateisystemModell->index(ordner);
    if (!index.isValid())
        return;
    // Making the folder current also triggers onAuswahlGeaendert, so its summary appears without a
    // further call.
    baum->setCurrentIndex(index);
    baum->scrollTo(index);
    baum->expand(index);
}

void DateisystemBrowserView::onFavoritKontextmenue(const QPoint& pos)
{
    QListWidgetItem* item = favoritenListe->itemAt(pos);
    if (!item)
        return;
    QMenu menue(this);
    QAction* entfernen = menue.addAction(tr("Aus Favoriten entfernen"));
    // A menu closed without a choice returns null, which differs from the action as well and ends
    // here.
    if (menue.exec(favoritenListe->viewport()->mapToGlobal(pos)) != entfernen)
        return;
    Fehlschlag fehler;
    // The list is loaded again only when the removal is reported as done; otherwise the entry
    // stays visible.
    if (!datenbank->schreibmeldung().ergebnis(datenbank->favoritEntfernen(item->data(Qt::UserRole).toInt(), &fehler),
                                              tr("Entfernen des Favoriten"), fehler))
        return;
    favoritenNeuLaden();
}

// Null is accepted and passed on to the delegate; in that case there is nothing to connect, but
// the tree is still redrawn.
void DateisystemBrowserView::liveMarkierungSetzen(const LiveMarkierung* markierung)
{
    if (!delegate)
        return;
    delegate->markierungSetzen(markierung);
    if (markierung) {
        // The viewport is the context object, so the connection ends together with it and the
        // captured pointer is not used afterwards. The rows are painted on the viewport, which is
        // why it is updated and not the tree.
        connect(markierung, &LiveMarkierung::geaendert, baum->viewport(),
                [viewport = baum->viewport()] { viewport->update(); });
    }
    baum->viewport()->update();
}

void DateisystemBrowserView::liveMarkierungFarbeSetzen(const QColor& farbe)
{
    delegate->farbeSetzen(farbe);
    // The delegate only stores how to paint; rows already on screen take the new colour with this
    // redraw.
    baum->viewport()->update();
}
