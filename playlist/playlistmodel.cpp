/*
 * Turns one playlist's stored entries into list rows and keeps them in step with the database and
 * the disk. neuLaden fills the rows, empties the two caches, collects the reasons why content
 * cannot be shown and then renews the file watch; data() answers from that state through one
 * helper per role. Edits to a row's fields and removals reach the database before the row changes,
 * while a move changes the rows first and reloads them if saving fails. Catalogue writes and file
 * changes each arrive as signals, are gathered by a zero timer and lead to a fresh look at the
 * rows concerned, which are then announced for repainting.
 */
#include "playlist/playlistmodel.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "database/platzhalterfarben.h"
#include "playlist/eintragsname.h"
#include "playlist/playlistpruefer.h"

#include <QFileSystemWatcher>
#include <QFont>
#include <QLocale>
#include <QTimer>
#include <QtDebug>

#include <utility>

namespace {

// Compared with PlaylistEintrag::eintragsart as it stands, so these words must never be
// translated. The third kind, "medium", is tested by PlaylistLogik::istMedium.
const QLatin1String artTrennlinie("trennlinie");
const QLatin1String artPlatzhalter("platzhalter");

// A separator reads as one line across the list in the usual list widths.
constexpr int trennlinienLaenge = 46;

// Whether what the check says about the row lies in a file of its own.
bool liegtInDatei(const PlaylistEintrag& eintrag)
{
    // A media kind with file extensions counts as a file; one without, and each outline row,
    // counts as a module row. The file watch takes the first group and inhaltPruefen checks the
    // second afresh, so a kind gaining extensions changes sides in both.
    return PlaylistLogik::istMedium(eintrag) && !dateiendungenFuer(eintrag.medientyp).isEmpty();
}

} // namespace

// Reads settings and connects signals but loads no rows; the list stays empty until
// playlistWechseln is called.
PlaylistModel::PlaylistModel(Database* db, QObject* parent)
    : QAbstractListModel(parent)
    , datenbank(db)
{
    if (datenbank) {
        liveQuellenSichtbar = datenbank->einstellungModulSichtbar(Medientyp::LiveQuelle);
        wettbewerbSichtbar = datenbank->einstellungModulSichtbar(Medientyp::Wettbewerb);
        dauerImNamen = datenbank->einstellungDauerImNamen();
        // A song, a translation or an appointment deleted in its tab leaves
        // its rows here; they are marked once the write is through. Several
        // writes in one go are looked at once.
        connect(&datenbank->schreibmeldung(), &Schreibmeldung::geschrieben, this, [this] {
            // A check already waiting will see this write too, since it reads the database only
            // when it runs.
            if (pruefungAngesetzt)
                return;
            pruefungAngesetzt = true;
            // Running from the event loop also lets an edit in progress here, such as
            // eintragEntfernen, finish its own row change before stored and shown rows are
            // compared.
            QTimer::singleShot(0, this, [this] {
                // Cleared before the check, so that a write reported while it runs books another
                // one.
                pruefungAngesetzt = false;
                inhaltPruefen();
            });
        });
        // A file that goes while the list is open (deleted, moved, its stick
        // pulled) is marked at once, not when the list is read again. Several
        // reports in one go are looked at once.
        dateiwache = new QFileSystemWatcher(this);
        connect(dateiwache, &QFileSystemWatcher::fileChanged, this, [this](const QString& pfad) {
            // The set doubles as the pending flag: the first path finds it empty and starts the
            // timer, further paths only join it. It must be emptied by the check, or no later
            // report would start a timer again.
            const bool angesetzt = !gemeldeteDateien.isEmpty();
            gemeldeteDateien.insert(pfad);
            if (!angesetzt)
                QTimer::singleShot(0, this, &PlaylistModel::gemeldeteDateienPruefen);
        });
    }
}

void PlaylistModel::playlistWechseln(int id)
{
    // A negative id shows no playlist and empties the list. The current id is not filtered out, so
    // passing it again reloads the rows.
    playlistId = id;
    neuLaden();
}

void PlaylistModel::neuLaden()
{
    // Rows, caches and reasons are all replaced inside the reset, because views ask for data as
    // soon as it ends and would otherwise combine new rows with old reasons.
    beginResetModel();
    if (playlistId < 0 || !datenbank)
        eintraege.clear();
    else
        eintraege = datenbank->playlistEintraegeLaden(playlistId);
    vorschaubilder.clear();
    liedAbschnitte.clear();
    // Works on the rows just loaded, so it has to follow the assignment above.
    ohneInhalt = gruendeLesen();
    endResetModel();
    // Needs the new reasons as well as the new rows, as it leaves out files already found missing.
    dateienBewachen();
}

void PlaylistModel::dateienBewachen()
{
    // The watcher exists only when the model was given a database.
    if (!dateiwache)
        return;
    // The whole watch is replaced instead of compared path by path. Both list calls are guarded
    // because QFileSystemWatcher warns about an empty list.
    const QStringList bisher = dateiwache->files();
    if (!bisher.isEmpty())
        dateiwache->removePaths(bisher);
    // A file that is missing now cannot be watched; it is looked at again
    // when the rows are read.
    QSet<QString> pfade;
    // The set holds a path once even if several rows play the same file.
    for (const PlaylistEintrag& e : std::as_const(eintraege)) {
        if (liegtInDatei(e) && !e.dateipfad.isEmpty() && !ohneInhalt.contains(e.id))
            pfade.insert(e.dateipfad);
    }
    if (!pfade.isEmpty())
        dateiwache->addPaths(pfade.values());
}

void PlaylistModel::gemeldeteDateienPruefen()
{
    // Taken and emptied before the early return below, so that reports concerning no row still
    // free the way for the next timer.
    const QSet<QString> gemeldet = std::exchange(gemeldeteDateien, {});
    QList<int> zeilen;
    QList<PlaylistEintrag> betroffen;
    for (int zeile = 0; zeile < eintraege.size(); ++zeile) {
        // One file can stand in several rows, and each of them gets its own reason and
        // announcement.
        if (liegtInDatei(eintraege.at(zeile)) && gemeldet.contains(eintraege.at(zeile).dateipfad)) {
            zeilen << zeile;
            betroffen << eintraege.at(zeile);
        }
    }
    if (betroffen.isEmpty() || !datenbank)
        return;
    const QHash<int, QString> gruende = PlaylistPruefer(datenbank).inhaltsgruende(betroffen);
    for (const int zeile : std::as_const(zeilen)) {
        const int id = eintraege.at(zeile).id;
        const QString grund = gruende.value(id);
        // value() gives an empty string for an unknown id, so this covers both directions: a row
        // fine before and after is skipped, as is one with an unchanged reason.
        if (grund == ohneInhalt.value(id))
            continue;
        // The key is removed instead of keeping an empty reason, because dateienBewachen and
        // inhaltPruefen ask contains() and would take the row for a missing one.
        if (grund.isEmpty())
            ohneInhalt.remove(id);
        else
            ohneInhalt.insert(id, grund);
        // These three roles are the ones whose answers depend on nichtZeigbarGrund.
        zeileAnkuendigen(zeile, {Qt::ForegroundRole, Qt::FontRole, Qt::ToolTipRole});
    }
}

QHash<int, QString> PlaylistModel::gruendeLesen() const
{
    // Checks all rows, those with files included, which is why it belongs to a full reload and not
    // to inhaltPruefen.
    return datenbank ? PlaylistPruefer(datenbank).inhaltsgruende(eintraege) : QHash<int, QString>();
}

void PlaylistModel::inhaltPruefen()
{
    // A module hidden in the same go counts as well.
    modulSichtbarkeitNeuLaden();
    // Entries deleted along with their content (an appointment or an
    // announcement takes its entries with it) leave the list at once: a row
    // standing in for one would be another row to playback, which reads
    // the list afresh.
    if (datenbank && playlistId >= 0) {
        QList<int> gespeichert;
        for (const PlaylistEintrag& e : datenbank->playlistEintraegeLaden(playlistId))
            gespeichert << e.id;
        QList<int> gezeigt;
        for (const PlaylistEintrag& e : std::as_const(eintraege))
            gezeigt << e.id;
        // The lists are compared in order, so a removed, added or moved entry counts as a
        // difference: stored 4, 9 against shown 4, 7, 9 reloads. The reload collects the reasons
        // itself, hence the return.
        if (gespeichert != gezeigt) {
            neuLaden();
            return;
        }
    }
    // A write to the catalogue takes content from a module, never a file
    // from the disk: the rows of a file keep what the last reading found,
    // and a long evening of pictures is not stat'ed again at every write.
    QList<PlaylistEintrag> modulzeilen;
    // Built as a complete replacement: reasons of file rows are carried over, those of module rows
    // come from the new check. Reasons of entries no longer in the list drop out this way.
    QHash<int, QString> neu;
    for (const PlaylistEintrag& e : std::as_const(eintraege)) {
        if (!liegtInDatei(e))
            modulzeilen << e;
        else if (ohneInhalt.contains(e.id))
            neu.insert(e.id, ohneInhalt.value(e.id));
    }
    if (datenbank)
        neu.insert(PlaylistPruefer(datenbank).inhaltsgruende(modulzeilen));
    // Most useful after writes that touch nothing shown here: equal reasons cause no repaint.
    if (neu == ohneInhalt)
        return;
    ohneInhalt = neu;
    rollenAnkuendigen({Qt::ForegroundRole, Qt::FontRole, Qt::ToolTipRole});
}

QString PlaylistModel::nichtZeigbarGrund(const PlaylistEintrag& eintrag) const
{
    // The check's own rule, with the settings and findings as last read.
    if (istUebersprungenesModul(eintrag))
        return PlaylistPruefer::ausgeblendetGrund(eintrag);
    // Reached only if the module is visible, so a hidden module takes precedence over missing
    // content.
    return ohneInhalt.value(eintrag.id);
}

PlaylistEintrag PlaylistModel::eintragBeiIndex(int zeile) const
{
    if (zeile < 0 || zeile >= eintraege.size())
        return PlaylistEintrag();
    return eintraege.at(zeile);
}

int PlaylistModel::zeileFuerEintragId(int eintragId) const
{
    for (int i = 0; i < eintraege.size(); ++i) {
        if (eintraege.at(i).id == eintragId)
            return i;
    }
    return -1;
}

bool PlaylistModel::istUebersprungenesModul(const PlaylistEintrag& eintrag) const
{
    // Separators and placeholders are skipped for a different reason, KeinMedium, and therefore
    // give false.
    return uebersprunggrund(eintrag) == PlaylistLogik::Uebersprunggrund::ModulAusgeblendet;
}

PlaylistLogik::Uebersprunggrund PlaylistModel::uebersprunggrund(const PlaylistEintrag& eintrag) const
{
    return PlaylistLogik::uebersprunggrund(eintrag, liveQuellenSichtbar, wettbewerbSichtbar);
}

void PlaylistModel::dauerImNamenSetzen(bool an)
{
    if (an == dauerImNamen)
        return;
    dauerImNamen = an;
    // The display follows the switch even if storing it fails; the failure is handed to the write
    // channel.
    Fehlschlag fehler;
    if (datenbank)
        datenbank->schreibmeldung().ergebnis(datenbank->einstellungDauerImNamenSetzen(an, &fehler),
                                             tr("Dauer im Namen"), fehler);
    // The duration appears only in the display text, so no other role needs repainting.
    rollenAnkuendigen({Qt::DisplayRole});
}

void PlaylistModel::zeilenFarbenSetzen(const QColor& uebersprungen, const QColor& trennlinie,
                                       const QColor& platzhalter)
{
    if (uebersprungen == farbeUebersprungen && trennlinie == farbeTrennlinie && platzhalter == farbePlatzhalter)
        return;
    farbeUebersprungen = uebersprungen;
    farbeTrennlinie = trennlinie;
    farbePlatzhalter = platzhalter;
    rollenAnkuendigen({Qt::ForegroundRole});
}

void PlaylistModel::modulSichtbarkeitNeuLaden()
{
    if (!datenbank)
        return;
    const bool live = datenbank->einstellungModulSichtbar(Medientyp::LiveQuelle);
    const bool wettbewerb = datenbank->einstellungModulSichtbar(Medientyp::Wettbewerb);
    // inhaltPruefen calls this after each gathered round of writes, so unchanged settings must not
    // trigger a repaint.
    if (live == liveQuellenSichtbar && wettbewerb == wettbewerbSichtbar)
        return;
    liveQuellenSichtbar = live;
    wettbewerbSichtbar = wettbewerb;
    rollenAnkuendigen({Qt::ForegroundRole, Qt::FontRole, Qt::ToolTipRole});
}

// The first three setters show the new value at once and write it without
// looking back: a failed write shows up at the next reload.
bool PlaylistModel::eintragsDauerSetzen(int zeile, double sekunden, QString* fehler)
{
    // Returns false without filling `fehler`; only a refused write supplies a reason.
    if (zeile < 0 || zeile >= eintraege.size())
        return false;
    if (datenbank && !datenbank->playlistEintragAnzeigedauerSetzen(eintraege.at(zeile).id, sekunden, fehler))
        return false;
    // 0 removes the own time and the natural length counts again: with a length of 95 s, an own
    // time of 20 shows 20.0 s and setting it to 0 shows 95.0 s. DisplayRole is announced because
    // the name may carry this figure.
    eintraege[zeile].anzeigedauerSekunden = sekunden;
    zeileAnkuendigen(zeile, {Qt::DisplayRole, AnzeigedauerRolle});
    return true;
}

bool PlaylistModel::eintragsNotizSetzen(int zeile, const QString& text, QString* fehler)
{
    if (zeile < 0 || zeile >= eintraege.size())
        return false;
    if (datenbank && !datenbank->playlistEintragNotizSetzen(eintraege.at(zeile).id, text, fehler))
        return false;
    // Kept exactly as entered; only the tooltip trims it, so a note of blanks adds no line there.
    eintraege[zeile].notiz = text;
    zeileAnkuendigen(zeile, {Qt::ToolTipRole, NotizRolle});
    return true;
}

bool PlaylistModel::eintragsNamenSetzen(int zeile, const QString& text, QString* fehler)
{
    if (zeile < 0 || zeile >= eintraege.size())
        return false;
    // A name of blanks becomes empty, which makes the tooltip drop its line about the original
    // title.
    const QString name = text.trimmed();
    if (datenbank && !datenbank->playlistEintragEigenerNameSetzen(eintraege.at(zeile).id, name, fehler))
        return false;
    eintraege[zeile].eigenerName = name;
    zeileAnkuendigen(zeile, {Qt::DisplayRole, Qt::ToolTipRole, EigenerNameRolle});
    return true;
}

bool PlaylistModel::eintragsTextfarbeSetzen(int zeile, const QString& schluessel, QString* fehler)
{
    if (zeile < 0 || zeile >= eintraege.size())
        return false;
    // The database decides which keys exist; the row changes only after it
    // has accepted the key.
    QString grund;
    // Unlike the other setters this one fails without a database, as nothing could then vouch for
    // the key; the reason stays empty in that case.
    if (!datenbank || !datenbank->playlistEintragTextfarbeSetzen(eintraege.at(zeile).id, schluessel, &grund)) {
        qWarning().noquote() << QStringLiteral("[LMV] Textfarbe \"%1\" nicht gesetzt: %2").arg(schluessel, grund);
        if (fehler)
            *fehler = grund;
        return false;
    }
    eintraege[zeile].textfarbe = schluessel;
    // The tooltip of a placeholder names its colour, so it changes along with the text.
    zeileAnkuendigen(zeile, {Qt::ForegroundRole, Qt::ToolTipRole});
    return true;
}

void PlaylistModel::eintragEntfernen(int zeile)
{
    if (zeile < 0 || zeile >= eintraege.size())
        return;
    // Deleted from the catalogue first: whoever hears of the removal (the
    // playback engine, the warning about display times) reads the rows as
    // stored, and a row the catalogue still holds stays in the list.
    if (datenbank) {
        Fehlschlag fehler;
        if (!datenbank->schreibmeldung().ergebnis(datenbank->playlistEintragEntfernen(eintraege.at(zeile).id, &fehler),
                                                  tr("Entfernen des Playlist-Eintrags"), fehler))
            return;
    }
    // The row's reason and file watch may outlast it until a later check or reload. They are
    // looked up from the rows present, so they reach no other row.
    beginRemoveRows(QModelIndex(), zeile, zeile);
    eintraege.removeAt(zeile);
    endRemoveRows();
    // A failed renumbering is reported; the list shows what is stored.
    if (datenbank && !positionenPersistieren())
        neuLaden();
}

bool PlaylistModel::positionenPersistieren()
{
    // Counts as a failure, which is why eintragEntfernen asks for the database before judging the
    // result.
    if (!datenbank)
        return false;
    // The position of an id in this list is the order to be stored, so all rows are passed, not
    // just the moved one.
    QList<int> ids;
    ids.reserve(eintraege.size());
    for (const PlaylistEintrag& e : eintraege)
        ids.append(e.id);
    Fehlschlag fehler;
    return datenbank->schreibmeldung().ergebnis(datenbank->playlistEintraegePositionenSetzen(ids, &fehler),
                                                tr("Reihenfolge der Playlist"), fehler);
}

int PlaylistModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children; a valid parent must give 0 or views would take the list for a tree.
    return parent.isValid() ? 0 : static_cast<int>(eintraege.size());
}

QVariant PlaylistModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.column() != 0 || index.row() < 0
        || index.row() >= eintraege.size())
        return QVariant();
    const PlaylistEintrag& e = eintraege.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return anzeigetext(e);
    case Qt::DecorationRole:
        return symbol(e);
    case Qt::ToolTipRole:
        return tooltip(e);
    case Qt::FontRole:
        return schrift(e);
    case Qt::ForegroundRole:
        return textfarbe(e);
    case EintragIdRolle:
        return e.id;
    case MedienobjektIdRolle:
        return e.medienobjektId;
    case MedientypRolle:
        return medientypDisplayName(e.medientyp);
    case ThumbnailPfadRolle:
        return e.thumbnailPfad;
    case AnzeigedauerRolle:
        return e.anzeigedauerSekunden;
    case StandardDauerRolle:
        return e.dauerSekunden;
    case EigenerNameRolle:
        return e.eigenerName;
    case NotizRolle:
        return e.notiz;
    case DateipfadRolle:
        return e.dateipfad;
    default:
        return QVariant();
    }
}

QString PlaylistModel::anzeigetext(const PlaylistEintrag& e) const
{
    // U+2500 is the horizontal box-drawing character, whose copies join into a line.
    if (e.eintragsart == artTrennlinie)
        return QString(trennlinienLaenge, QChar(0x2500));
    if (e.eintragsart == artPlatzhalter)
        return e.beschriftung.isEmpty() ? tr("(Platzhalter)") : e.beschriftung;

    QString name = e.angezeigterName();
    if (e.medientyp == Medientyp::Liedtext) {
        // Keyed by song, so rows of the same song share one reading. An empty result is stored
        // too, which spares songs without a section a new reading at each repaint.
        auto it = liedAbschnitte.constFind(e.medienobjektId);
        if (it == liedAbschnitte.constEnd())
            it = liedAbschnitte.insert(e.medienobjektId, Eintragsname::liedAbschnitt(datenbank, e));
        name = Eintragsname::mitAbschnitt(e, it.value());
    }
    QString text;
    switch (e.medientyp) {
    case Medientyp::Bibeltext: {
        // Read on every request: the memory-verse tab may mark or unmark the
        // selection while the playlist is shown, and the next repaint follows.
        const bool goldenerVers = datenbank && e.versauswahlId >= 0
                                  && datenbank->goldenerVersEinstellungen(e.versauswahlId).istGoldenerVers;
        text = goldenerVers ? tr("Goldener Vers: %1").arg(name) : tr("Bibel: %1").arg(name);
        break;
    }
    case Medientyp::LiveQuelle:
        text = tr("Live: %1").arg(name);
        break;
    case Medientyp::Liedtext:
        text = tr("Lied: %1").arg(name);
        break;
    case Medientyp::Vermeldung:
        text = tr("Info: %1").arg(name);
        break;
    case Medientyp::Kalenderereignis:
    case Medientyp::Kalenderauswahl:
        text = tr("Termin: %1").arg(name);
        break;
    case Medientyp::Wettbewerb:
        text = tr("Wettbewerb: %1").arg(name);
        break;
    case Medientyp::Zeit:
        // Avoids a doubled word: "countdown Start" stays as it is, while "Start" becomes
        // "Countdown: Start". The comparison uses the translated word.
        text = name.startsWith(tr("Countdown"), Qt::CaseInsensitive) ? name : tr("Countdown: %1").arg(name);
        break;
    default:
        text = name;
        break;
    }

    if (dauerImNamen) {
        // Uses the time per page for documents, not the played total: 10 s on a document of 3
        // pages shows 10.0 s here, while gesamtdauer counts 30 s.
        const double dauer = PlaylistLogik::wirksameDauer(e);
        if (dauer > 0)
            text = tr("%1 (%2 s)").arg(text, QLocale().toString(dauer, 'f', 1));
    }
    return text;
}

void PlaylistModel::vorschaubildErneuern(int medienobjektId)
{
    if (!datenbank)
        return;
    const MediaObject objekt = datenbank->medienobjektLaden(medienobjektId);
    // A record with another id means the object was not found; rows and cached picture then stay
    // as they are.
    if (objekt.id != medienobjektId)
        return;
    // The cached icon has to go before dataChanged is sent, since the repaint would otherwise
    // fetch the old picture from symbol().
    vorschaubilder.remove(medienobjektId);
    for (int i = 0; i < eintraege.size(); ++i) {
        PlaylistEintrag& e = eintraege[i];
        if (e.medienobjektId != medienobjektId || !PlaylistLogik::istMedium(e))
            continue;
        e.thumbnailPfad = objekt.thumbnailPfad;
        emit dataChanged(index(i), index(i), {Qt::DecorationRole, ThumbnailPfadRolle});
    }
}

QVariant PlaylistModel::symbol(const PlaylistEintrag& e) const
{
    if (!PlaylistLogik::istMedium(e) || e.thumbnailPfad.isEmpty())
        return QVariant();
    // The key is the media object, not the path, so a changed picture shows only after
    // vorschaubildErneuern or neuLaden has dropped the entry.
    auto it = vorschaubilder.constFind(e.medienobjektId);
    if (it == vorschaubilder.constEnd())
        it = vorschaubilder.insert(e.medienobjektId, QIcon(e.thumbnailPfad));
    return it.value();
}

QVariant PlaylistModel::tooltip(const PlaylistEintrag& e) const
{
    // The reason replaces the whole tooltip, including the note and the original title.
    if (const QString grund = nichtZeigbarGrund(e); !grund.isEmpty())
        return grund;
    if (e.eintragsart == artTrennlinie)
        return tr("Trennlinie – wird bei der Wiedergabe übersprungen");

    const QString notiz = e.notiz.trimmed();
    QStringList zeilen;
    if (e.eintragsart == artPlatzhalter) {
        // A colour key that yields no valid colour is not named, matching textfarbe(), which then
        // uses the skin's placeholder colour.
        if (PlatzhalterFarben::farbe(e.textfarbe).isValid())
            zeilen << tr("Platzhalter (Textfarbe: %1) – wird bei der Wiedergabe übersprungen")
                          .arg(PlatzhalterFarben::bezeichnung(e.textfarbe));
        else
            zeilen << tr("Platzhalter – wird bei der Wiedergabe übersprungen");
    } else if (!e.eigenerName.trimmed().isEmpty()) {
        zeilen << tr("Eigener Name. Ursprünglich: %1").arg(e.titel);
    }
    if (!notiz.isEmpty())
        zeilen << tr("Notiz: %1").arg(notiz);
    // An invalid QVariant means that the row has no tooltip.
    if (zeilen.isEmpty())
        return QVariant();
    return zeilen.join(QLatin1Char('\n'));
}

QVariant PlaylistModel::schrift(const PlaylistEintrag& e) const
{
    // Only the attributes set below count; the standard item delegate fills in the rest from the
    // view's font.
    QFont schrift;
    if (!nichtZeigbarGrund(e).isEmpty()) {
        schrift.setStrikeOut(true);
    } else if (e.eintragsart == artPlatzhalter) {
        schrift.setItalic(true);
        schrift.setWeight(QFont::Bold);
    } else if (e.eintragsart == artTrennlinie) {
        schrift.setWeight(QFont::Bold);
    } else {
        return QVariant();
    }
    return schrift;
}

QVariant PlaylistModel::textfarbe(const PlaylistEintrag& e) const
{
    if (!nichtZeigbarGrund(e).isEmpty())
        return farbeUebersprungen;
    if (e.eintragsart == artTrennlinie)
        return farbeTrennlinie;
    if (e.eintragsart == artPlatzhalter) {
        const QColor eigene = PlatzhalterFarben::farbe(e.textfarbe);
        return eigene.isValid() ? eigene : farbePlatzhalter;
    }
    // Leaves ordinary media rows to the view's own palette.
    return QVariant();
}

Qt::DropActions PlaylistModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

bool PlaylistModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                             const QModelIndex& destinationParent, int destinationChild)
{
    const int anzahl = static_cast<int>(eintraege.size());
    if (count != 1 || sourceParent.isValid() || destinationParent.isValid())
        return false;
    if (sourceRow < 0 || sourceRow >= anzahl || destinationChild < 0 || destinationChild > anzahl)
        return false;
    // Both of these leave the row where it is.
    if (destinationChild == sourceRow || destinationChild == sourceRow + 1)
        return false;
    // Qt refuses moves it considers invalid, and the rows may then not be touched, as no
    // endMoveRows would follow.
    if (!beginMoveRows(sourceParent, sourceRow, sourceRow, destinationParent, destinationChild))
        return false;
    // destinationChild counts rows before the move, QList::move wants the final index. With A B C
    // D, moving row 0 before row 3 gives 2 and B C A D; moving row 3 before row 1 stays 1 and
    // gives A D B C.
    const int ziel = sourceRow < destinationChild ? destinationChild - 1 : destinationChild;
    eintraege.move(sourceRow, ziel);
    // Saved before endMoveRows, so that a listener to the move who reads the database finds the
    // new order there.
    const bool gespeichert = positionenPersistieren();
    endMoveRows();
    // The reload waits until the move is closed, because a model reset must not begin inside an
    // open move.
    if (!gespeichert) {
        // Show what is stored rather than an order the database does not hold.
        neuLaden();
        return false;
    }
    return true;
}

Qt::ItemFlags PlaylistModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags basis = QAbstractListModel::flags(index);
    if (index.isValid())
        return basis | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    // The invalid index stands for the area outside the rows, which has to accept drops for a row
    // to be dragged to the end.
    return basis | Qt::ItemIsDropEnabled;
}

QHash<int, QByteArray> PlaylistModel::roleNames() const
{
    // The names of the base class, such as "display", are not included.
    return {
        {EintragIdRolle, QByteArrayLiteral("eintragId")},
        {MedienobjektIdRolle, QByteArrayLiteral("medienobjektId")},
        {MedientypRolle, QByteArrayLiteral("medientyp")},
        {ThumbnailPfadRolle, QByteArrayLiteral("thumbnailPfad")},
        {AnzeigedauerRolle, QByteArrayLiteral("anzeigedauer")},
        {StandardDauerRolle, QByteArrayLiteral("standardDauer")},
        {DateipfadRolle, QByteArrayLiteral("dateipfad")},
    };
}

void PlaylistModel::rollenAnkuendigen(const QList<int>& rollen)
{
    // Without rows the last index would be index(-1), which is invalid and no proper end of a
    // range.
    if (eintraege.isEmpty())
        return;
    emit dataChanged(index(0), index(static_cast<int>(eintraege.size()) - 1), rollen);
}

void PlaylistModel::zeileAnkuendigen(int zeile, const QList<int>& rollen)
{
    // Callers pass only rows they have already checked against the list.
    const QModelIndex i = index(zeile);
    emit dataChanged(i, i, rollen);
}
