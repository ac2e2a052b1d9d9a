// The tools menu's row for the lost-and-found: what a rescue of a damaged
// catalogue could not place, shown, put back, exported or discarded.
#include "shell/controlwindow.h"

#include "app/fundbuerofenster.h"
#include "app/tabellenbereich.h"
#include "bible/bibeltextnavigatorview.h"
#include "calendar/kalendernavigatorview.h"
#include "calendar/vermeldungnavigatorview.h"
#include "competition/wettbewerbnavigatorview.h"
#include "database/database.h"
#include "database/fehlschlag.h"
#include "database/schreibmeldung.h"
#include "database/tastenspeicher.h"
#include "media/medialibrarymodel.h"
#include "memoryverse/goldenerversnavigatorview.h"
#include "playlist/playlisteditorview.h"
#include "songs/liederbuchnavigatorview.h"

#include <QAction>
#include <QMenu>
#include <QSet>

void ControlWindow::fundbueroEintragAnlegen(QMenu* werkzeuge)
{
    QAction* eintrag = werkzeuge->addAction(tr("Fundbüro..."));
    eintrag->setObjectName(QStringLiteral("fundbueroOeffnen"));
    connect(eintrag, &QAction::triggered, this, [this] {
        Fundbuerofenster fenster(datenbank->pfad(), false, this);
        fenster.exec();
        zurueckgelegteZeigen(fenster.zurueckgelegteTabellen());
    });
}

void ControlWindow::zurueckgelegteZeigen(const QStringList& tabellen)
{
    if (tabellen.isEmpty())
        return;
    using Bereich = Tabellenbereich::Bereich;
    QSet<Bereich> bereiche;
    for (const QString& t : tabellen) {
        if (const std::optional<Bereich> b = Tabellenbereich::bereich(t))
            bereiche.insert(*b);
    }
    if ((bereiche.contains(Bereich::Medienbibliothek) || bereiche.contains(Bereich::Schlagwoerter))
        && bibliothekModell)
        bibliothekModell->neuLaden();
    if (bereiche.contains(Bereich::Playlists) && playlistView)
        playlistView->playlistsNeuLaden(playlistView->aktivePlaylistId());
    if (bereiche.contains(Bereich::Bibeltexte) && bibeltextView)
        bibeltextView->werkeNeuLaden();
    if (bereiche.contains(Bereich::Merkverse) && goldenerVersView)
        goldenerVersView->neuLaden();
    if (bereiche.contains(Bereich::Lieder) && liederbuchView)
        liederbuchView->liederbuecherNeuLaden();
    if (bereiche.contains(Bereich::Termine) && kalenderView)
        kalenderView->ereignisseNeuLaden();
    if (bereiche.contains(Bereich::Vermeldungen) && vermeldungView)
        vermeldungView->vermeldungenNeuLaden();
    if (bereiche.contains(Bereich::Wettbewerbe) && wettbewerbView)
        wettbewerbView->allesNeuLaden();
    if (bereiche.contains(Bereich::Einstellungen)) {
        // A key put back reached the file past the keys this connection
        // remembers.
        Tastenspeicher::allesVergessen(datenbank);
        belegbareShortcutsNeuLaden();
    }
    // The playlists look again at what their entries show: a medium or a
    // song put back can make an entry playable again.
    datenbank->schreibmeldung().ergebnis(true, QString(), Fehlschlag());
}
