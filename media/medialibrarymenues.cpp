// The library tab's operations that change the catalogue: the context menus of
// the media list and the folder tree, new folders and renaming. Files on disk
// are never touched; every change goes to the database and is followed by a
// reload of the list or the tree.

#include "media/medialibraryview.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "media/medialibrarymodel.h"
#include "media/medienordnerbaummodel.h"
#include "media/medienzuordnungdialog.h"
#include "shell/eingabedialog.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QTreeView>

#include <functional>

// --- Item menu ----------------------------------------------------------------------

void MediaLibraryView::onInhaltKontextmenue(const QPoint& pos)
{
    const QPoint globalPos = liste->viewport()->mapToGlobal(pos);
    const QModelIndex geklicktIndex = liste->indexAt(pos);
    if (!geklicktIndex.isValid()) {
        leerflaechenMenue(globalPos);
        return;
    }
    const MediaObject geklickt = objektFuerListenIndex(geklicktIndex);

    QList<MediaObject> auswahl;
    QSet<int> genommen;
    bool geklicktInAuswahl = false;
    for (const QModelIndex& index : liste->selectionModel()->selectedIndexes()) {
        const int zeile = modellZeile(index);
        if (zeile < 0 || genommen.contains(zeile))
            continue;
        genommen.insert(zeile);
        const MediaObject o = modell->objektBeiIndex(zeile);
        geklicktInAuswahl = geklicktInAuswahl || o.id == geklickt.id;
        auswahl << o;
    }
    // A larger selection counts only when the clicked item belongs to it.
    const bool mehrere = auswahl.size() >= 2 && geklicktInAuswahl;
    const QList<MediaObject> objekte = mehrere ? auswahl : QList<MediaObject>{geklickt};
    const QString anzahl = QString::number(objekte.size());

    QMenu menue(this);
    QAction* playlist = menue.addAction(mehrere ? tr("Zur Playlist hinzufügen (%1)").arg(anzahl)
                                                : tr("Zur Playlist hinzufügen"));
    QAction* umbenennen = mehrere ? nullptr : menue.addAction(tr("Umbenennen"));
    QMenu* verschieben = menue.addMenu(tr("Verschieben nach..."));
    QAction* wurzel = verschieben->addAction(tr("(Wurzelverzeichnis)"));
    verschieben->addSeparator();
    QList<QAction*> ordnerAktionen;
    QList<int> ordnerIds;
    verschiebenMenueFuellen(verschieben, ordnerAktionen, ordnerIds);
    QAction* loeschen = menue.addAction(mehrere ? tr("Löschen (%1)").arg(anzahl) : tr("Löschen"));
    QAction* notfall = nullptr;
    QAction* zuordnung = nullptr;
    bool istNotfall = false;
    if (!mehrere) {
        // A failed query shows the entry unchecked, as "mark".
        Fehlschlag fehler;
        istNotfall = datenbank->medienobjektIstNotfall(geklickt.id, &fehler);
        notfall = menue.addAction(istNotfall ? tr("Als Notfallinhalt entfernen") : tr("Als Notfallinhalt markieren"));
        notfall->setCheckable(true);
        notfall->setChecked(istNotfall);
        zuordnung = menue.addAction(tr("Schlagwörter und Gruppen..."));
    }

    QAction* gewaehlt = menue.exec(globalPos);
    if (!gewaehlt)
        return;

    if (gewaehlt == playlist) {
        for (const MediaObject& o : objekte)
            emit zurPlaylistHinzufuegenAngefordert(o);
    } else if (gewaehlt == umbenennen) {
        umbenennenDialog(geklickt);
    } else if (gewaehlt == wurzel || ordnerAktionen.contains(gewaehlt)) {
        const int ziel = gewaehlt == wurzel ? -1 : ordnerIds.at(ordnerAktionen.indexOf(gewaehlt));
        Fehlschlag fehler;
        for (const MediaObject& o : objekte)
            datenbank->schreibmeldung().ergebnis(datenbank->medienobjektOrdnerSetzen(o.id, ziel, &fehler),
                                                 tr("Ordner von „%1“").arg(o.titel), fehler);
        modell->neuLaden();
    } else if (gewaehlt == loeschen) {
        objekteLoeschen(objekte, mehrere);
    } else if (gewaehlt == notfall) {
        Fehlschlag fehler;
        datenbank->schreibmeldung().ergebnis(datenbank->medienobjektAlsNotfallMarkieren(geklickt.id, !istNotfall,
                                                                                        &fehler),
                                             tr("Notfall-Markierung von „%1“").arg(geklickt.titel), fehler);
    } else if (gewaehlt == zuordnung) {
        MedienZuordnungDialog dialog(datenbank, geklickt.id, geklickt.titel, this);
        // The dialog stores both lists itself, whole or not at all.
        if (dialog.exec() != QDialog::Accepted)
            return;
        modell->neuLaden();
        filterAuswahlNeuAufbauen();
    }
}

void MediaLibraryView::verschiebenMenueFuellen(QMenu* menue, QList<QAction*>& aktionen, QList<int>& ordnerIds)
{
    // Depth first, each folder before its subfolders, indented two blanks per
    // level. The visited set only guards against a damaged parent chain.
    QSet<int> besucht;
    std::function<void(int, int)> absteigen = [&](int eltern, int tiefe) {
        for (const MedienordnerInfo& ordner : datenbank->medienordnerLaden(eltern)) {
            if (besucht.contains(ordner.id))
                continue;
            besucht.insert(ordner.id);
            aktionen << menue->addAction(QString(2 * tiefe, QLatin1Char(' ')) + ordner.name);
            ordnerIds << ordner.id;
            absteigen(ordner.id, tiefe + 1);
        }
    };
    absteigen(-1, 0);
}

void MediaLibraryView::objekteLoeschen(const QList<MediaObject>& objekte, bool mehrere)
{
    const QString frage = mehrere
                              ? tr("%1 Dateien wirklich aus der Bibliothek entfernen?").arg(objekte.size())
                              : tr("\"%1\" wirklich aus der Bibliothek entfernen?").arg(objekte.first().titel);
    if (QMessageBox::question(this, tr("Löschen"), frage, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;

    // A row leaves the list only when its entry really went: an object still
    // named by a setting (background or black-screen picture) is refused by
    // the table's reference and must stay visible, with that reason. Any
    // other outcome is a write of the catalogue and handed in as one: a
    // failure is told, and a delete reaches whoever shows what the catalogue
    // holds (an open playlist's entries of the object went with it).
    QStringList abgelehnt;
    for (const MediaObject& o : objekte) {
        Fehlschlag fehler;
        const bool weg = datenbank->medienobjektLoeschen(o.id, &fehler);
        if (weg)
            modell->objektEntfernen(o.id);
        if (!weg && fehler.konflikt())
            abgelehnt << QStringLiteral("\"%1\": %2").arg(o.titel, fehler);
        else
            datenbank->schreibmeldung().ergebnis(weg, tr("Entfernen von „%1“ aus der Bibliothek").arg(o.titel),
                                                 fehler);
    }
    if (!abgelehnt.isEmpty())
        QMessageBox::warning(this, tr("Fehler"),
                             tr("Nicht aus der Bibliothek entfernt (wird z. B. noch als Hintergrund- oder "
                                "Black-Screen-Bild verwendet):")
                                 + QLatin1Char('\n') + abgelehnt.join(QLatin1Char('\n')));
}

// --- Empty-area menu ------------------------------------------------------------------

void MediaLibraryView::leerflaechenMenue(const QPoint& globalPos)
{
    QMenu menue(this);
    QAction* dateien = menue.addAction(tr("Dateien importieren..."));
    QAction* ordner = menue.addAction(tr("Ordner importieren..."));
    menue.addSeparator();
    QAction* alleLoeschen = menue.addAction(tr("Alle Medien löschen..."));

    QAction* gewaehlt = menue.exec(globalPos);
    if (gewaehlt == dateien) {
        emit dateienImportierenAngefordert();
    } else if (gewaehlt == ordner) {
        emit ordnerImportierenAngefordert();
    } else if (gewaehlt == alleLoeschen) {
        const QString text =
            tr("Wirklich ALLE Medien unwiderruflich aus der Bibliothek entfernen?") + QStringLiteral("\n\n")
            + tr("Die zugrundeliegenden Dateien auf der Festplatte bleiben erhalten - nur die Bibliothekseinträge "
                 "(inkl. Vorkommen in Playlists) werden gelöscht.");
        if (QMessageBox::warning(this, tr("Alle Medien löschen"), text, QMessageBox::Yes | QMessageBox::Cancel,
                                 QMessageBox::Cancel)
            != QMessageBox::Yes)
            return;
        Fehlschlag fehler;
        if (datenbank->schreibmeldung().ergebnis(datenbank->medienobjekteAlleLoeschen(&fehler),
                                                 tr("Löschen aller Medien"), fehler))
            modell->neuLaden();
    }
}

// --- Folder tree ------------------------------------------------------------------------

void MediaLibraryView::onOrdnerKontextmenue(const QPoint& pos)
{
    const QModelIndex index = ordnerBaum->indexAt(pos);
    if (!index.isValid())
        return;
    const int id = index.data(MedienordnerBaumModel::OrdnerIdRolle).toInt();
    const QString name = index.data(Qt::DisplayRole).toString();

    QMenu menue(this);
    QAction* oeffnen = menue.addAction(tr("Öffnen"));
    QAction* umbenennen = menue.addAction(tr("Umbenennen"));
    QAction* loeschen = menue.addAction(tr("Löschen"));
    QAction* gewaehlt = menue.exec(ordnerBaum->viewport()->mapToGlobal(pos));

    if (gewaehlt == oeffnen) {
        // Looked up again: the tree may have been rebuilt while the menu was open.
        ordnerBaum->setCurrentIndex(ordnerModell->indexFuerOrdnerId(id));
    } else if (gewaehlt == umbenennen) {
        QString neu = name;
        const auto speichern = [this, id](const QString& text) {
            Fehlschlag fehler;
            return datenbank->schreibmeldung().ergebnis(datenbank->medienordnerUmbenennen(id, text, &fehler),
                                                        tr("Ordnername „%1“").arg(text), fehler);
        };
        if (!Eingabedialog::textBisGespeichert(this, tr("Ordner umbenennen"), tr("Neuer Name:"), neu, speichern,
                                               true))
            return;
        ordnerModell->neuLaden();
    } else if (gewaehlt == loeschen) {
        ordnerLoeschen(id, name);
    }
}

void MediaLibraryView::ordnerLoeschen(int id, const QString& name)
{
    const QString text = tr("Ordner \"%1\" wirklich löschen?").arg(name) + QStringLiteral("\n\n")
                         + tr("Enthaltene Dateien werden NICHT gelöscht, sondern wandern zurück ins "
                              "Wurzelverzeichnis der Bibliothek. Unterordner werden mit gelöscht.");
    if (QMessageBox::question(this, tr("Ordner löschen"), text, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    Fehlschlag loeschfehler;
    if (!datenbank->schreibmeldung().ergebnis(datenbank->medienordnerLoeschen(id, &loeschfehler),
                                              tr("Löschen des Ordners „%1“").arg(name), loeschfehler))
        return;
    ordnerModell->neuLaden();

    // The open folder may have gone with the deleted one as one of its
    // subfolders; the list must then not stay on a folder that no longer
    // exists (new folders and imports would target it).
    const int offen = modell->aktuellerOrdner();
    bool offenGeloescht = offen == id;
    if (!offenGeloescht && offen >= 0) {
        Fehlschlag fehler;
        const MedienordnerInfo ordner = datenbank->medienordnerEinzelnLaden(offen, &fehler);
        offenGeloescht = ordner.id < 0 && fehler.isEmpty();
    }
    if (offenGeloescht) {
        modell->aktuellenOrdnerSetzen(-1);
        ordnerPfadAktualisieren();
    }
}

void MediaLibraryView::onNeuerOrdner()
{
    QString name;
    const auto speichern = [this](const QString& text) {
        Fehlschlag fehler;
        return datenbank->schreibmeldung().ergebnis(
                datenbank->medienordnerErstellen(text, modell->aktuellerOrdner(), &fehler),
                tr("Ordner „%1“").arg(text), fehler);
    };
    if (!Eingabedialog::textBisGespeichert(this, tr("Neuer Ordner"), tr("Name des neuen Ordners:"), name, speichern,
                                           true))
        return;
    ordnerModell->neuLaden();
}

// --- Renaming a title -----------------------------------------------------------------

void MediaLibraryView::aktuelleDateiUmbenennen()
{
    const QModelIndex aktuell = liste->currentIndex();
    if (aktuell.isValid())
        umbenennenDialog(objektFuerListenIndex(aktuell));
}

void MediaLibraryView::umbenennenDialog(const MediaObject& obj)
{
    // The update writes the path, keywords and groups along with the title.
    // Writing the copy from the list would undo an emergency mark, a group
    // or a relinked path set since the list was loaded, so the stored object
    // is read afresh and only its title changes. An object gone meanwhile is
    // not written again.
    const auto speichern = [this, &obj](const QString& titel) {
        Fehlschlag fehler;
        MediaObject aktuell = datenbank->medienobjektLaden(obj.id, &fehler);
        if (aktuell.id < 0)
            return true;
        aktuell.titel = titel;
        return datenbank->schreibmeldung().ergebnis(datenbank->medienobjektAktualisieren(aktuell, &fehler),
                                                    tr("Titel „%1“").arg(titel), fehler);
    };
    // Deliberately untrimmed: a title of blanks is the operator's choice.
    QString titel = obj.titel;
    if (!Eingabedialog::textBisGespeichert(this, tr("Umbenennen"), tr("Neuer Titel:"), titel, speichern))
        return;
    modell->neuLaden();
}
