// The points column of the competition tab: the table of teams and tasks,
// the bonus buttons, the switch that holds awards back and the release.
#include "competition/wettbewerbnavigatorview.h"

#include "competition/punktetabellenkopf.h"
#include "competition/wettbewerbpunkte.h"
#include "competition/wettbewerbstand.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "shell/skin.h"
#include "shell/meldungstitel.h"
#include "shell/umbrechenderknopf.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

struct Zellzustand
{
    QString text;
    QColor hintergrund;
    QColor schrift; // invalid: the table's own
};

Zellzustand zellzustand(const WettbewerbErledigtInfo* markierung)
{
    if (!markierung)
        return {QString(), QColor(0xFF, 0xF9, 0xC4), QColor()};
    if (markierung->entfernungWartend)
        return {QStringLiteral("✓⏳"), QColor(0xFF, 0xCD, 0xD2), QColor(0xB7, 0x1C, 0x1C)};
    if (markierung->sichtbar)
        return {QStringLiteral("✓"), QColor(0xC8, 0xE6, 0xC9), QColor(0x1B, 0x5E, 0x20)};
    return {QStringLiteral("⏳"), QColor(0xFF, 0xE0, 0xB2), QColor(0xE6, 0x51, 0x00)};
}

QTableWidgetItem* zentriertFett(const QString& text, const QFont& schrift)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    QFont f = schrift;
    f.setWeight(QFont::Bold);
    item->setFont(f);
    return item;
}

} // namespace

QWidget* WettbewerbNavigatorView::punkteSeiteBauen()
{
    auto* seite = new QWidget(this);
    punkteTabelle = new QTableWidget(seite);
    punkteTabelle->setObjectName(QStringLiteral("punkteTabelle"));
    punkteTabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    punkteTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    punkteTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    punkteTabelle->setHorizontalHeader(new PunkteTabellenKopf(Qt::Horizontal, punkteTabelle));
    punkteTabelle->setVerticalHeader(new PunkteTabellenKopf(Qt::Vertical, punkteTabelle));
    // At its narrowest the table keeps room for six task columns that show
    // the start of their names, beside the team names, the points and the
    // bonus buttons; the control window's smallest width follows from it.
    // (Eleven average characters stand for the names' first twelve: names
    // are rarely of the widest letters only.)
    const int zeichen = fontMetrics().averageCharWidth();
    punkteTabelle->setMinimumWidth(zeichen * (11 + 8 + 6 * 17 / 2) + 2 * 30 + 40);
    connect(punkteTabelle, &QTableWidget::cellClicked, this, &WettbewerbNavigatorView::onPunkteZelleGeklickt);
    // Only the operator's own choice of a row marks its team: a rebuild
    // clears the table and may hand the focus back to it, which makes its
    // first cell current.
    connect(punkteTabelle, &QTableWidget::currentCellChanged, this, [this](int zeile) {
        if (!punkteTabelleImAufbau && zeile >= 0 && zeile < teamsListe->count() && zeile != teamsListe->currentRow())
            teamsListe->setCurrentRow(zeile);
    });
    punkteTabelle->viewport()->installEventFilter(this);

    sofortAnzeigen = new QCheckBox(tr("Sofort anzeigen"), seite);
    sofortAnzeigen->setChecked(true);
    sofortAnzeigen->setToolTip(tr("Aus = Zurückhalten: Vergaben werden gespeichert, erscheinen aber erst nach "
                                  "\"Jetzt zeigen\" auf dem Beamer."));

    auto* freigebenTeam = new UmbrechenderKnopf(tr("Jetzt zeigen (Team)"), seite);
    freigebenTeamKnopf = freigebenTeam;
    connect(teamsListe, &QListWidget::currentRowChanged, this, &WettbewerbNavigatorView::freigebenTeamBenennen);
    freigebenTeamBenennen();
    auto* freigebenAlle = new UmbrechenderKnopf(tr("Alle jetzt anzeigen"), seite);
    connect(freigebenTeam, &QPushButton::clicked, this, &WettbewerbNavigatorView::onFreigebenTeam);
    connect(freigebenAlle, &QPushButton::clicked, this, &WettbewerbNavigatorView::onFreigebenAlle);
    for (QPushButton* knopf : {freigebenTeam, freigebenAlle}) {
        knopf->setProperty("rolle", QStringLiteral("betont"));
        knopf->setStyleSheet(QStringLiteral("QPushButton { padding: 8px 16px; }"));
    }

    punkteHinweis = new QLabel(this);
    punkteHinweis->setWordWrap(true);
    punkteHinweis->setProperty("hinweis", true);

    bonusSchritt = new QSpinBox(seite);
    bonusSchritt->setRange(1, 1000);
    bonusSchritt->setValue(5);
    bonusSchritt->setToolTip(tr("Punkte je Klick auf + bzw. − in der Bonus-Spalte"));
    bonusSchritt->setMaximumWidth(90);

    bedienSkalierung = new QSpinBox(seite);
    bedienSkalierung->setRange(100, 300);
    bedienSkalierung->setSingleStep(10);
    bedienSkalierung->setSuffix(QStringLiteral(" %"));
    bedienSkalierung->setValue(datenbank->wettbewerbBedienSkalierung());
    bedienSkalierung->setMaximumWidth(90);
    bedienSkalierung->setToolTip(tr("Größe der Tabelle und der Schaltflächen in diesem Bereich – hilft beim Treffen "
                                    "während der Veranstaltung. Gilt für alle Wettbewerbe."));

    listenKnopf = new QPushButton(tr("Teams und Aufgaben"), seite);
    listenKnopf->setObjectName(QStringLiteral("listenKnopf"));
    listenKnopf->setCheckable(true);
    listenKnopf->setToolTip(tr("Öffnet unter der Tabelle die Listen der Teams und Aufgaben zum Anlegen und "
                               "Bearbeiten; geschlossen bekommt die Tabelle den Platz."));

    // Two rows, so that the table keeps the height on a laptop screen.
    auto* raster = new QGridLayout;
    raster->addWidget(sofortAnzeigen, 0, 0, 1, 2);
    raster->addWidget(freigebenTeam, 0, 2, 1, 2);
    raster->addWidget(freigebenAlle, 0, 4, 1, 2);
    raster->addWidget(new QLabel(tr("Bonus-Schritt:"), seite), 1, 0);
    raster->addWidget(bonusSchritt, 1, 1);
    raster->addWidget(new QLabel(tr("Bediengröße:"), seite), 1, 2);
    raster->addWidget(bedienSkalierung, 1, 3);
    raster->addWidget(listenKnopf, 1, 4, 1, 2);
    raster->setColumnStretch(5, 1);

    connect(bedienSkalierung, &QSpinBox::valueChanged, this, [this](int prozent) {
        Fehlschlag fehler;
        // The size applies to this run even when it could not be stored.
        datenbank->schreibmeldung().ergebnis(datenbank->wettbewerbBedienSkalierungSetzen(prozent, &fehler),
                                             tr("Bediengröße"), fehler);
        const PunkteAnsicht ansicht = punkteAnsichtMerken();
        punkteTabelleNeuLaden();
        punkteAnsichtWiederherstellen(ansicht);
        // Rows of another height: the marked team's row stays in view.
        if (const int zeile = teamsListe->currentRow(); zeile >= 0 && zeile < punkteTabelle->rowCount())
            punkteTabelle->scrollTo(punkteTabelle->model()->index(zeile, 0), QAbstractItemView::EnsureVisible);
    });

    // The title stands beside the tab titles (the tab's constructor), the
    // hint with the file buttons and the lists in the strip below the table:
    // each line they took is a line more for the table.
    punkteTitel = new QLabel(tr("Punkte vergeben"), this);
    punkteTitel->setObjectName(QStringLiteral("punkteTitel"));
    QFont fett = punkteTitel->font();
    fett.setWeight(QFont::Bold);
    punkteTitel->setFont(fett);
    punkteTitel->setProperty("rolle", QStringLiteral("akzent"));

    auto* layout = new QVBoxLayout(seite);
    layout->setContentsMargins(4, 4, 4, 2);
    layout->setSpacing(4);
    layout->addLayout(raster);
    layout->addWidget(punkteTabelle, 1);
    return seite;
}

void WettbewerbNavigatorView::punkteTabelleNeuLaden()
{
    const int id = aktiverWettbewerbId();
    punkteTabelleWettbewerb = id;
    const QScopedValueRollback<bool> imAufbau(punkteTabelleImAufbau, true);
    // A "+" or "−" with the focus goes with its row; the table keeps the
    // focus rather than passing it along the window.
    if (QWidget* fokus = QApplication::focusWidget(); fokus && punkteTabelle->isAncestorOf(fokus))
        punkteTabelle->setFocus(Qt::OtherFocusReason);
    punkteTabelle->clear();
    punkteTabelle->clearSelection();
    if (id < 0) {
        punkteTabelle->setRowCount(0);
        punkteTabelle->setColumnCount(0);
        return;
    }
    const QList<WettbewerbTeamInfo> teams = datenbank->wettbewerbTeamsLaden(id);
    const QList<WettbewerbAufgabeInfo> aufgaben = datenbank->wettbewerbAufgabenLaden(id);
    const QList<WettbewerbErledigtInfo> erledigt = datenbank->wettbewerbErledigtLaden(id);

    const double faktor = std::clamp(datenbank->wettbewerbBedienSkalierung() / 100.0, 1.0, 3.0);
    punkteFaktor = faktor;
    int hoechstens = 0;
    for (const WettbewerbAufgabeInfo& a : aufgaben)
        hoechstens += std::abs(a.punkte);
    punkteStellen = std::max(3, static_cast<int>(QString::number(hoechstens).size()));
    QFont schrift = font();
    schrift.setPointSizeF(std::max(schrift.pointSizeF() * faktor, 6.0));
    punkteTabelle->setFont(schrift);
    // The headers keep the tab's own size.
    punkteTabelle->horizontalHeader()->setFont(font());
    punkteTabelle->verticalHeader()->setFont(font());
    punkteTabelle->verticalHeader()->setDefaultSectionSize(static_cast<int>(30 * faktor));

    QHash<int, WettbewerbStandEintrag> jeTeam;
    for (const WettbewerbStandEintrag& e : wettbewerbStandBerechnen(teams, aufgaben, erledigt))
        jeTeam.insert(e.teamId, e);
    QHash<QPair<int, int>, const WettbewerbErledigtInfo*> marken;
    for (const WettbewerbErledigtInfo& m : erledigt) {
        // The first mark of a pair decides its state.
        if (!marken.contains({m.teamId, m.aufgabeId}))
            marken.insert({m.teamId, m.aufgabeId}, &m);
    }

    const int n = static_cast<int>(aufgaben.size());
    punkteTabelle->setRowCount(static_cast<int>(teams.size()));
    punkteTabelle->setColumnCount(n + 2);
    QStringList kopf;
    kopf << tr("Punkte");
    for (const WettbewerbAufgabeInfo& a : aufgaben)
        kopf << QStringLiteral("%1\n(%2)").arg(a.name, QString::number(a.punkte));
    kopf << tr("BONUS");
    punkteTabelle->setHorizontalHeaderLabels(kopf);
    // A narrow column shortens its task's name; the tool tip keeps it whole.
    for (int spalte = 0; spalte < n; ++spalte) {
        if (QTableWidgetItem* aufgabeKopf = punkteTabelle->horizontalHeaderItem(spalte + 1))
            aufgabeKopf->setToolTip(QString(kopf.at(spalte + 1)).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    if (QTableWidgetItem* bonusKopf = punkteTabelle->horizontalHeaderItem(n + 1)) {
        bonusKopf->setToolTip(tr("Bonuspunkte unabhängig von Aufgaben vergeben"));
        bonusKopf->setForeground(SkinManager::aktiv().farbe(QStringLiteral("akzent")));
        bonusKopf->setData(SKINFARBE_ROLLE, QStringLiteral("akzent"));
    }
    QStringList namen;
    for (const WettbewerbTeamInfo& t : teams)
        namen << t.name;
    punkteTabelle->setVerticalHeaderLabels(namen);
    for (int zeile = 0; zeile < teams.size(); ++zeile) {
        if (QTableWidgetItem* teamKopf = punkteTabelle->verticalHeaderItem(zeile))
            teamKopf->setToolTip(teams.at(zeile).name);
    }

    for (int zeile = 0; zeile < teams.size(); ++zeile) {
        const WettbewerbTeamInfo& team = teams.at(zeile);
        QString punkte = QStringLiteral("0");
        const auto e = jeTeam.constFind(team.id);
        QTableWidgetItem* punkteZelle = zentriertFett(punkte, schrift);
        if (e != jeTeam.constEnd()) {
            punkte = QString::number(e->punkte);
            punkteZelle->setData(Qt::UserRole, e->punkte);
            if (e->hatZurueckgehaltene) {
                punkte += tr("  ⏳ →%1").arg(e->punkteNachFreigabe);
                // Where the note stands is the column's choice.
                punkteZelle->setData(Qt::UserRole + 1, e->punkteNachFreigabe);
            }
        }
        punkteZelle->setText(punkte);
        punkteTabelle->setItem(zeile, 0, punkteZelle);

        auto* bonus = new QWidget;
        auto* bonusLayout = new QHBoxLayout(bonus);
        bonusLayout->setContentsMargins(2, 2, 2, 2);
        bonusLayout->setSpacing(2);
        // The skin's padding for buttons would leave a 30-pixel button no
        // room for its sign.
        bonus->setStyleSheet(QStringLiteral("QPushButton { padding: 1px; }"));
        const int teamId = team.id;
        for (const auto& [text, richtung] : {std::pair{QStringLiteral("−"), -1}, std::pair{QStringLiteral("+"), 1}}) {
            auto* knopf = new QPushButton(text, bonus);
            knopf->setFixedWidth(bonusKnopfBreite());
            knopf->setMinimumHeight(static_cast<int>(24 * faktor));
            knopf->setFont(schrift);
            knopf->setToolTip(tr("Bonuspunkte für dieses Team ändern"));
            // The control window lets the buttons of its columns shrink; these
            // keep their width, or the column would change at the first reload.
            knopf->setProperty("gleicheBreite", true);
            // A bonus goes to the team of its row and leaves the mark where
            // the operator put it: "Jetzt zeigen (Team)" still reveals the
            // team chosen before, not the one that just got a bonus.
            connect(knopf, &QPushButton::clicked, this,
                    [this, teamId, r = richtung] { bonusAendern(teamId, r); });
            bonusLayout->addWidget(knopf);
        }
        punkteTabelle->setCellWidget(zeile, n + 1, bonus);

        for (int spalte = 0; spalte < n; ++spalte) {
            const Zellzustand z = zellzustand(marken.value({team.id, aufgaben.at(spalte).id}, nullptr));
            QTableWidgetItem* zelle = zentriertFett(z.text, schrift);
            zelle->setBackground(z.hintergrund);
            if (z.schrift.isValid())
                zelle->setForeground(z.schrift);
            punkteTabelle->setItem(zeile, spalte + 1, zelle);
        }
    }

    punkteSpaltenEinpassen();
    punkteHinweis->setText(tr("Klick auf eine Zelle vergibt die Punkte bzw. nimmt sie zurück. ⏳ = zurückgehalten, "
                              "erscheint erst nach \"Jetzt zeigen\"; ✓⏳ = Rücknahme vorgemerkt, verschwindet erst "
                              "dann. Die markierte Zeile gehört zu dem Team, das in der Liste \"Teams\" darunter gewählt ist."));
}

void WettbewerbNavigatorView::punkteSpaltenEinpassen()
{
    const int n = punkteTabelle->columnCount() - 2;
    if (n < 0)
        return;
    auto* kopf = static_cast<PunkteTabellenKopf*>(punkteTabelle->horizontalHeader());
    auto* namen = static_cast<PunkteTabellenKopf*>(punkteTabelle->verticalHeader());
    const QStyle* stil = punkteTabelle->style();
    // A cell's text keeps the focus frame's margin on either side.
    const int zellRand = 2 * (stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, punkteTabelle) + 1) + 2;
    QFont zellSchrift = punkteTabelle->font();
    zellSchrift.setWeight(QFont::Bold);
    QFont grundSchrift = font();
    grundSchrift.setWeight(QFont::Bold);
    const auto breite = [](const QFont& f, const QString& text) {
        return static_cast<int>(std::ceil(QFontMetricsF(f).horizontalAdvance(text)));
    };
    const int zeilenHoehe = punkteTabelle->verticalHeader()->defaultSectionSize();
    const auto zweiZeilenPassen = [&](const QFont& f) {
        return 2 * QFontMetrics(f).lineSpacing() + 4 <= zeilenHoehe;
    };

    // The points column holds a score and the note of held-back points at
    // any moment: its width counts the note always, with as many digits as
    // the competition's score can have, so awards, the switch and a release
    // never change it. Where the rows are high enough the note may stand
    // below the score.
    const QString ziffern(punkteStellen, QLatin1Char('8'));
    const QString notiz = tr("  ⏳ →%1").arg(ziffern);
    const QString einzeilig = ziffern + notiz;
    const QString knappeNotiz = QStringLiteral(" ⏳");
    const QString zweizeilig = breite(grundSchrift, ziffern) > breite(grundSchrift, notiz.trimmed()) ? ziffern
                                                                                                     : notiz.trimmed();
    const int punkteKopf = kopf->breiteFuer(kopf->model()->headerData(0, Qt::Horizontal).toString());
    const int punkteVoll = std::max(punkteKopf, breite(zellSchrift, einzeilig) + zellRand);
    const int punkteKlein =
            std::min(punkteVoll, std::max(punkteKopf, breite(grundSchrift, zweiZeilenPassen(grundSchrift) ? zweizeilig
                                                                                                            : einzeilig)
                                                              + zellRand));
    // Where even then the team names would be cut or the table would
    // scroll, the note gives up its score after the release: the score and
    // the hourglass stay, the whole note is the cell's tool tip. The names
    // are what the operator finds the row by.
    const int punkteKnapp = std::min(punkteKlein, std::max(punkteKopf, breite(grundSchrift, ziffern + knappeNotiz) + zellRand));

    const int bonus = std::max(kopf->breiteFuer(kopf->model()->headerData(n + 1, Qt::Horizontal).toString()),
                               2 * bonusKnopfBreite() + 2 + 2 * 2);

    // A task column shows gladly the first four letters of its task and its
    // points, and at least the start that no other task of the competition
    // shares (its first letter where that alone is its own), the whole
    // points and the state of a cell: narrower, the operator could no longer
    // tell the tasks apart at a glance. Where all columns at that width
    // exceed the table, the team names give room first, then the table
    // scrolls sideways.
    const int aufgabeKnapp = std::max(breite(grundSchrift, QStringLiteral("✓⏳")) + zellRand,
                                      kopf->breiteFuer(QString(QChar(0x2026))));
    const int aufgabeKleinste = std::max(aufgabeKnapp, kopf->minimumSectionSize());
    QStringList aufgabenNamen;
    for (int spalte = 1; spalte <= n; ++spalte)
        aufgabenNamen << kopf->model()->headerData(spalte, Qt::Horizontal).toString().section(QLatin1Char('\n'), 0, 0);
    QList<int> mindestJe(n, aufgabeKleinste);
    int aufgabeGern = 0;
    for (int spalte = 1; spalte <= n; ++spalte) {
        const QStringList zeilen = kopf->model()->headerData(spalte, Qt::Horizontal).toString().split(QLatin1Char('\n'));
        const QString name = zeilen.value(0);
        const QString punkte = zeilen.value(1);
        const auto anfang = [&](int zeichen) {
            return name.size() <= zeichen ? name : name.left(zeichen) + QChar(0x2026);
        };
        // A cut start is cut within the padding: it keeps it.
        const QString eigener = anfang(PunkteTabellenKopf::eigenerAnfang(name, aufgabenNamen));
        mindestJe[spalte - 1] = std::max({aufgabeKleinste, kopf->engsteBreiteFuer(anfang(1)),
                                          eigener == name ? kopf->engsteBreiteFuer(name) : kopf->breiteFuer(eigener),
                                          kopf->engsteBreiteFuer(punkte)});
        aufgabeGern = std::max({aufgabeGern, kopf->breiteFuer(anfang(4)), kopf->breiteFuer(punkte)});
    }
    int summeMindestens = 0;
    for (const int m : std::as_const(mindestJe))
        summeMindestens += m;

    // The room right of the team names, less a vertical scroll bar whether
    // it shows or not: rows that need scrolling at a large size move no
    // column. Where even the smallest columns find no room beside the whole
    // names, the names give up theirs first.
    const int leiste = punkteTabelle->verticalScrollBar()->sizeHint().width();
    const int rechts = punkteTabelle->contentsRect().right() + 1 - leiste - bonus;
    const int namenLinks = punkteTabelle->viewport()->x() - namen->width();
    const bool knapp = rechts - namenLinks - namen->weiteBreite() < punkteKlein + summeMindestens;
    const int punkteUntergrenze = knapp ? punkteKnapp : punkteKlein;
    const bool schmal = rechts - namenLinks - namen->weiteBreite() < punkteUntergrenze + summeMindestens;
    // The table places its viewport anew, and its resize comes back here.
    namen->schmalSetzen(schmal);
    const int platz = rechts - punkteTabelle->viewport()->x();
    int punkteBreite = punkteVoll;
    int aufgabeBreite = n > 0 ? (platz - punkteBreite) / n : 0;
    if (n > 0 && aufgabeBreite < aufgabeGern) {
        // Short of room the points column gives first, down to the width its
        // texts have at the tab's own size; the tasks keep their letters.
        punkteBreite = std::clamp(platz - n * aufgabeGern, punkteKlein, punkteVoll);
        // The shortened note only where the tasks' least widths need it.
        if (knapp)
            punkteBreite = std::clamp(platz - summeMindestens, punkteKnapp, punkteBreite);
        // Never narrower than what tells the tasks apart: beyond, the table
        // scrolls, and a row's bonus buttons come into view with its row.
        aufgabeBreite = std::max((platz - punkteBreite) / n, aufgabeKleinste);
    }
    // Where the headers cannot all stand on one line, but all of them can
    // with their names broken between words, they break, and the whole
    // note gives up its score after the release if that is what it takes
    // (as it does for the tasks' least widths): the headers are what the
    // operator awards by. Otherwise each name keeps one line.
    QList<int> bedarf(n);
    QList<int> umbrochen(n);
    int summeGanz = 0;
    int summeUmbrochen = 0;
    for (int i = 0; i < n; ++i) {
        const QString text = kopf->model()->headerData(i + 1, Qt::Horizontal).toString();
        bedarf[i] = kopf->breiteFuer(text);
        umbrochen[i] = std::max(mindestJe.at(i), kopf->umbrochenBreiteFuer(text));
        summeGanz += std::max(mindestJe.at(i), bedarf.at(i));
        summeUmbrochen += umbrochen.at(i);
    }
    const bool umbrechen = n > 0 && platz - punkteBreite < summeGanz && platz - punkteKnapp >= summeUmbrochen;
    kopf->umbrechenSetzen(umbrechen);
    if (umbrechen) {
        bedarf = umbrochen;
        punkteBreite = std::clamp(platz - summeUmbrochen, punkteKnapp, punkteBreite);
        aufgabeBreite = std::max((platz - punkteBreite) / n, aufgabeKleinste);
    }

    // Texts wider than their column are set smaller, never below the tab's
    // own size, rather than cut.
    const auto eingepasst = [&](const QString& muster, int spaltenBreite, bool zweiZeilen) {
        QFont f = zellSchrift;
        while (f.pointSizeF() > grundSchrift.pointSizeF()
               && (breite(f, muster) + zellRand > spaltenBreite || (zweiZeilen && !zweiZeilenPassen(f))))
            f.setPointSizeF(std::max(f.pointSizeF() - 0.5, grundSchrift.pointSizeF()));
        return f;
    };
    QFont punkteSchrift = eingepasst(einzeilig, punkteBreite, false);
    const bool notizDarunter = breite(punkteSchrift, einzeilig) + zellRand > punkteBreite
                               && zweiZeilenPassen(grundSchrift);
    if (notizDarunter)
        punkteSchrift = eingepasst(zweizeilig, punkteBreite, true);
    const bool notizGekuerzt = !notizDarunter && breite(punkteSchrift, einzeilig) + zellRand > punkteBreite;
    // The tasks' room is shared by what their headers need: a short name
    // takes only its width, and what it leaves goes to the long ones, so no
    // header is shortened while another column has room to spare. Where
    // every header stands whole, the rest is shared out evenly.
    QList<int> aufgabeBreiten(n, aufgabeBreite);
    if (n > 0) {
        // Each column keeps the start that tells its task apart; above that
        // the columns share the room by what their headers need: every
        // column gets the same width, or less where its header needs less,
        // so that no header is cut while another has room over.
        int rest = std::max({platz - punkteBreite, n * aufgabeBreite, summeMindestens});
        const auto belegt = [&](int hoehe) {
            int summe = 0;
            for (int i = 0; i < n; ++i)
                summe += std::max(mindestJe.at(i), std::min(bedarf.at(i), hoehe));
            return summe;
        };
        int unten = 0;
        int oben = std::max(rest, 1);
        while (unten < oben) {
            const int mitte = (unten + oben + 1) / 2;
            if (belegt(mitte) <= rest)
                unten = mitte;
            else
                oben = mitte - 1;
        }
        for (int i = 0; i < n; ++i) {
            aufgabeBreiten[i] = std::max(mindestJe.at(i), std::min(bedarf.at(i), unten));
            rest -= aufgabeBreiten.at(i);
        }
        for (int i = 0; i < n && rest > 0; ++i) {
            const int dazu = rest / (n - i);
            aufgabeBreiten[i] += dazu;
            rest -= dazu;
        }
    }
    const int schmalsteAufgabe = n > 0 ? *std::min_element(aufgabeBreiten.cbegin(), aufgabeBreiten.cend()) : 0;
    const QFont aufgabeSchrift = eingepasst(QStringLiteral("✓⏳"), schmalsteAufgabe, false);
    for (int zeile = 0; zeile < punkteTabelle->rowCount(); ++zeile) {
        for (int spalte = 0; spalte <= n; ++spalte) {
            QTableWidgetItem* zelle = punkteTabelle->item(zeile, spalte);
            if (!zelle)
                continue;
            zelle->setFont(spalte == 0 ? punkteSchrift : aufgabeSchrift);
            if (spalte != 0 || !zelle->data(Qt::UserRole + 1).isValid())
                continue;
            const QString nachher = tr("  ⏳ →%1").arg(zelle->data(Qt::UserRole + 1).toInt());
            const QString jetzt = QString::number(zelle->data(Qt::UserRole).toInt());
            zelle->setText(notizDarunter   ? jetzt + QLatin1Char('\n') + nachher.trimmed()
                           : notizGekuerzt ? jetzt + knappeNotiz
                                           : jetzt + nachher);
            zelle->setToolTip(notizGekuerzt ? jetzt + nachher : QString());
        }
    }

    kopf->setStretchLastSection(false);
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    kopf->resizeSection(0, punkteBreite);
    for (int spalte = 1; spalte <= n; ++spalte)
        kopf->resizeSection(spalte, aufgabeBreiten.at(spalte - 1));
    kopf->resizeSection(n + 1, bonus);
}

int WettbewerbNavigatorView::bonusKnopfBreite() const
{
    // The buttons grow with the controls up to twice their size; beyond,
    // they grow only in height, so that the columns keep their room.
    return static_cast<int>(30 * std::min(punkteFaktor, 2.0));
}

void WettbewerbNavigatorView::freigebenTeamBenennen()
{
    const QListWidgetItem* item = teamsListe->currentItem();
    if (!item) {
        freigebenTeamKnopf->setToolTip(tr("Kein Team markiert"));
        return;
    }
    freigebenTeamKnopf->setToolTip(tr("Zeigt die zurückgehaltenen Punkte von \"%1\" auf dem Beamer.")
                                           .arg(item->data(Qt::UserRole + 1).toString()));
}

bool WettbewerbNavigatorView::eventFilter(QObject* watched, QEvent* event)
{
    // A wider or narrower table shares its new width out anew, once the
    // table has placed its headers and scroll bars.
    if (punkteTabelle && watched == punkteTabelle->viewport() && event->type() == QEvent::Resize)
        punkteSpaltenEinpassen();
    if (watched == arbeitsflaeche && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        streifenEinteilenPlanen();
    return QWidget::eventFilter(watched, event);
}

WettbewerbNavigatorView::PunkteAnsicht WettbewerbNavigatorView::punkteAnsichtMerken() const
{
    return {punkteTabelleWettbewerb, punkteTabelle->currentColumn(), punkteTabelle->horizontalScrollBar()->value(),
            punkteTabelle->verticalScrollBar()->value()};
}

void WettbewerbNavigatorView::punkteAnsichtWiederherstellen(const PunkteAnsicht& ansicht)
{
    // Another competition starts at its top.
    if (ansicht.wettbewerbId < 0 || ansicht.wettbewerbId != punkteTabelleWettbewerb)
        return;
    // The scroll bars learn the new rows' extent first, or the old position
    // would be cut to an empty range.
    punkteTabelle->doItemsLayout();
    // The team marked in the list (kept by its id) is the current row again.
    const int zeile = teamsListe->currentRow();
    if (zeile >= 0 && zeile < punkteTabelle->rowCount() && punkteTabelle->columnCount() > 0) {
        const int spalte = std::clamp(ansicht.spalte, 0, punkteTabelle->columnCount() - 1);
        punkteTabelle->selectionModel()->setCurrentIndex(punkteTabelle->model()->index(zeile, spalte),
                                                         QItemSelectionModel::ClearAndSelect
                                                                 | QItemSelectionModel::Rows);
    }
    // Last: making a cell current scrolls it into view.
    punkteTabelle->horizontalScrollBar()->setValue(ansicht.waagerecht);
    punkteTabelle->verticalScrollBar()->setValue(ansicht.senkrecht);
}

void WettbewerbNavigatorView::onPunkteZelleGeklickt(int zeile, int spalte)
{
    const int id = aktiverWettbewerbId();
    if (id < 0)
        return;
    const QList<WettbewerbTeamInfo> teams = datenbank->wettbewerbTeamsLaden(id);
    const QList<WettbewerbAufgabeInfo> aufgaben = datenbank->wettbewerbAufgabenLaden(id);
    if (zeile < 0 || zeile >= teams.size() || spalte < 1 || spalte > aufgaben.size())
        return;
    const bool sofort = sofortAnzeigen->isChecked();
    const WettbewerbTeamInfo& team = teams.at(zeile);
    const WettbewerbAufgabeInfo& aufgabe = aufgaben.at(spalte - 1);
    bool hatteMarke = false;
    for (const WettbewerbErledigtInfo& m : datenbank->wettbewerbErledigtLaden(id)) {
        if (m.teamId == team.id && m.aufgabeId == aufgabe.id) {
            hatteMarke = true;
            break;
        }
    }
    Fehlschlag fehler;
    if (!datenbank->wettbewerbErledigtUmschalten(team.id, aufgabe.id, sofort, &fehler)) {
        punkteNichtGespeichert(team.name, fehler);
        return;
    }
    allesNeuLaden();
    emit wettbewerbStandGeaendert(id);
    if (!hatteMarke && sofort)
        emit wettbewerbPunkteSichtbarGeworden(id, aufgabe.punkte);
}

void WettbewerbNavigatorView::bonusAendern(int teamId, int richtung)
{
    bonusAnwenden(teamId, richtung * bonusSchritt->value());
}

void WettbewerbNavigatorView::bonusAnwenden(int teamId, int delta)
{
    const int id = aktiverWettbewerbId();
    if (id < 0)
        return;
    for (WettbewerbTeamInfo team : datenbank->wettbewerbTeamsLaden(id)) {
        if (team.id != teamId)
            continue;
        const bool sofort = sofortAnzeigen->isChecked();
        // Clicks pile up: the bonus stops at its bound, and only the change
        // that really happened counts as shown.
        int& bonus = sofort ? team.bonus : team.bonusWartend;
        const int vorher = bonus;
        bonus = wettbewerbpunkte::schritt(bonus, delta);
        delta = bonus - vorher;
        if (delta == 0)
            return;
        // Nothing stored, nothing shown and no sound: the board stays as it is.
        Fehlschlag fehler;
        if (!datenbank->wettbewerbTeamAktualisieren(team, &fehler)) {
            punkteNichtGespeichert(team.name, fehler);
            return;
        }
        allesNeuLaden();
        emit wettbewerbStandGeaendert(id);
        if (sofort)
            emit wettbewerbPunkteSichtbarGeworden(id, delta);
        return;
    }
}

void WettbewerbNavigatorView::onTeamBonus()
{
    const int teamId = markierteTeamId();
    const int id = aktiverWettbewerbId();
    if (teamId < 0 || id < 0)
        return;
    QString name;
    bool gefunden = false;
    for (const WettbewerbTeamInfo& team : datenbank->wettbewerbTeamsLaden(id)) {
        if (team.id == teamId) {
            name = team.name;
            gefunden = true;
        }
    }
    if (!gefunden)
        return;
    QInputDialog dialog(this);
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setWindowTitle(tr("Bonuspunkte"));
    dialog.setLabelText(tr("Bonuspunkte für \"%1\" (negativ = Abzug):").arg(name));
    dialog.setIntRange(-10000, 10000);
    dialog.setIntStep(1);
    dialog.setIntValue(0);
    // The name may come from a received competition file: shown as written.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    Meldungstitel::einpassen(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.intValue() == 0)
        return;
    bonusAnwenden(teamId, dialog.intValue());
}

void WettbewerbNavigatorView::punkteNichtGespeichert(const QString& teamname, const Fehlschlag& fehler)
{
    datenbank->schreibmeldung().ergebnis(false, tr("Punkte für „%1“").arg(teamname), fehler);
}

void WettbewerbNavigatorView::freigeben(int teamId)
{
    const int id = aktiverWettbewerbId();
    // The sum is 0 for nothing held back as for a failure: what decides is
    // whether the operation wrote a failure, whatever its words.
    Fehlschlag fehler;
    const int summe = datenbank->wettbewerbFreigeben(id, teamId, &fehler);
    if (!datenbank->schreibmeldung().ergebnis(!fehler.gescheitert(), tr("Freigabe der zurückgehaltenen Punkte"),
                                              fehler))
        return;
    allesNeuLaden();
    emit wettbewerbStandGeaendert(id);
    if (summe != 0)
        emit wettbewerbPunkteSichtbarGeworden(id, summe);
}

void WettbewerbNavigatorView::onFreigebenTeam()
{
    const QListWidgetItem* item = teamsListe->currentItem();
    const int teamId = item ? item->data(Qt::UserRole).toInt() : -1;
    if (!item || aktiverWettbewerbId() < 0 || teamId < 0) {
        QMessageBox::information(this, tr("Kein Team markiert"), tr("Bitte ein Team markieren: seine Zeile in der Punktetabelle oder seinen "
                                    "Namen in der Liste \"Teams\" darunter."),
                                 QMessageBox::Ok);
        return;
    }
    freigeben(teamId);
}

void WettbewerbNavigatorView::onFreigebenAlle()
{
    if (aktiverWettbewerbId() < 0)
        return;
    freigeben(-1);
}
