/*
 * Edits one text file and the note of the marked playlist entry, on two tabs, and saves each
 * shortly after typing stops. A change to the text marks it unsaved and restarts a timer; the
 * timer, closing the file and opening another go through one write method, which clears the mark
 * only on success. The note leaves by signal, and its receiver reports a failure back while the
 * signal is still being delivered. A note that failed stays in the editor, and an entry marked
 * meanwhile waits until it is stored. Two flags keep text set by the code from counting as typing.
 */
#include "playlist/flextextview.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "shell/reiterohnerad.h"
#include "shell/dateidialoge.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Each change restarts the timer, so changes at 0, 500 and 1000 ms lead to one write at about 1800
// ms.
constexpr int autospeicherMs = 800;
constexpr int notizMs = 600;

// The first local file of the drag whose name ends in ".txt" (any case).
QString ersteTextdatei(const QMimeData* daten)
{
    if (!daten || !daten->hasUrls())
        return QString();
    const QList<QUrl> urls = daten->urls();
    for (const QUrl& url : urls) {
        // Empty for a URL that is not a local file, so a web address ending in ".txt" is passed
        // over.
        const QString pfad = url.toLocalFile();
        if (!pfad.isEmpty() && pfad.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
            return pfad;
    }
    return QString();
}

QLabel* hinweisZeile(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setProperty("hinweis", true);
    label->setStyleSheet(QStringLiteral("font-size: 11px;"));
    return label;
}

} // namespace

FlexTextView::FlexTextView(Database* db, QWidget* parent)
    : QWidget(parent)
    , datenbank(db)
{
    textEditor = new QPlainTextEdit(this);
    textEditor->setObjectName(QStringLiteral("flextextEditor"));
    textEditor->setPlaceholderText(tr("Kein Text geöffnet.") + QStringLiteral("\n\n")
                                   + tr("Rechtsklick: Datei öffnen... oder Text aus der Zwischenablage einfügen.")
                                   + QLatin1Char('\n') + tr("Auch per Ziehen-und-Ablegen einer .txt-Datei möglich."));
    textEditor->setToolTip(textEditor->placeholderText());
    textEditor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(textEditor, &QWidget::customContextMenuRequested, this, &FlexTextView::onKontextmenue);
    connect(textEditor, &QPlainTextEdit::textChanged, this, &FlexTextView::onTextGeaendert);
    // A dropped file reaches the panel instead of landing in the text.
    textEditor->setAcceptDrops(false);
    // The viewport of a scroll area takes drops on its own account, so it is switched off as well;
    // the drag then passes up to this widget.
    textEditor->viewport()->setAcceptDrops(false);
    setAcceptDrops(true);

    statusLabel = hinweisZeile(this);
    statusLabel->setObjectName(QStringLiteral("flextextStatus"));
    statusLabel->setTextFormat(Qt::PlainText);
    textSeite = new QWidget(this);
    auto* textLayout = new QVBoxLayout(textSeite);
    textLayout->setContentsMargins(2, 2, 2, 2);
    textLayout->addWidget(statusLabel);
    textLayout->addWidget(textEditor, 1);

    autospeicherTimer = new QTimer(this);
    autospeicherTimer->setObjectName(QStringLiteral("flextextAutospeicherTimer"));
    autospeicherTimer->setSingleShot(true);
    connect(autospeicherTimer, &QTimer::timeout, this, &FlexTextView::onAutospeichernFaellig);

    auto* notizSeite = new QWidget(this);
    auto* notizLayout = new QVBoxLayout(notizSeite);
    notizLayout->setContentsMargins(2, 2, 2, 2);
    notizKopf = hinweisZeile(notizSeite);
    notizKopf->setObjectName(QStringLiteral("flextextNotizKopf"));
    notizKopf->setWordWrap(true);
    // The entry's name may come from a received playlist file.
    notizKopf->setTextFormat(Qt::PlainText);
    notizEditor = new QPlainTextEdit(notizSeite);
    notizEditor->setObjectName(QStringLiteral("flextextNotizEditor"));
    notizEditor->setPlaceholderText(
            tr("Notiz zu diesem Playlist-Eintrag – zum Beispiel „Ton erst nach dem Gebet aufdrehen\" oder „nur die "
               "ersten beiden Verse\".")
            + QStringLiteral("\n\n")
            + tr("Die Notiz gehört zum EINTRAG, nicht zum Medium: Dasselbe Lied kann an anderer Stelle eine andere "
                 "Notiz haben. Sie wandert mit, wenn die Playlist als Datei gespeichert wird."));
    // The panel may leave the hint only a few lines; the tool tip holds it whole.
    notizEditor->setToolTip(notizEditor->placeholderText());
    connect(notizEditor, &QPlainTextEdit::textChanged, this, &FlexTextView::onNotizGeaendert);
    notizLayout->addWidget(notizKopf);
    notizLayout->addWidget(notizEditor, 1);
    notizTimer = new QTimer(this);
    notizTimer->setObjectName(QStringLiteral("flextextNotizTimer"));
    notizTimer->setSingleShot(true);
    connect(notizTimer, &QTimer::timeout, this, &FlexTextView::onNotizSpeichernFaellig);

    reiter = new ReiteransichtOhneRad(this);
    reiter->reiterleisteSetzen(new ReiterOhneRad(reiter));
    reiter->setObjectName(QStringLiteral("flextextReiter"));
    reiter->addTab(textSeite, tr("Flex Text"));
    reiter->addTab(notizSeite, tr("Notiz"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(reiter);

    // Needs the note's editor, header and timer to exist already. An id below 0 stands for no
    // entry and leaves the editor empty and disabled.
    eintragMarkiert(-1, QString(), QString());

    // Without a database no path is remembered and the view starts without a file.
    const QString gespeichert = datenbank ? datenbank->einstellungFlextextDateipfad() : QString();
    // A file gone since the last run leaves the setting alone: it may be on
    // a stick that is plugged in again next time.
    if (!gespeichert.isEmpty() && QFileInfo::exists(gespeichert))
        dateiLaden(gespeichert);
    else
        statusLabelAktualisieren();
}

FlexTextView::~FlexTextView()
{
    // The last safety net when the window goes without a close: no box any
    // more, only the log.
    if (ungespeichert && !dateipfad.isEmpty()) {
        // The editor is a child widget, deleted only after this body has run, so its text can
        // still be read here.
        Fehlschlag fehler;
        if (!Textdatei::schreiben(dateipfad, textEditor->toPlainText(), kodierung, &fehler))
            qWarning().noquote() << QStringLiteral("Flex Text nicht gespeichert: %1: %2").arg(dateipfad, fehler);
    }
}

// Replaces the open text by the file at `pfad`. The file is read into local variables first and
// taken over only once that has worked, so after false the editor still shows the old text, and
// path and encoding still belong to it. False also comes when a pending change to the old file
// cannot be written; the new one is then not even read.
bool FlexTextView::dateiLaden(const QString& pfad)
{
    // A change still waiting for its save belongs to the file open now (and
    // is in it before that very file is read again).
    if (ungespeichert && !schreiben(Meldung::Immer))
        return false;

    QString text;
    Textdatei::Kodierung gelesen;
    Fehlschlag fehler;
    if (!Textdatei::lesen(pfad, text, gelesen, &fehler)) {
        qWarning().noquote() << QStringLiteral("Flex Text nicht lesbar: %1: %2").arg(pfad, fehler);
        QMessageBox::warning(this, tr("Datei konnte nicht geöffnet werden"),
                             tr("Die Datei \"%1\" konnte nicht gelesen werden.").arg(pfad), QMessageBox::Ok);
        return false;
    }
    autospeicherTimer->stop();

    // `setPlainText` emits `textChanged` before it returns; without the flag the text just loaded
    // would count as a change and be written back.
    wirdGeladen = true;
    textEditor->setPlainText(text);
    wirdGeladen = false;
    // Characters that could not be read would be replaced on the next save:
    // such a file is shown, never written.
    textEditor->setReadOnly(gelesen.unlesbareZeichen);
    // What was found on reading is handed to the write method later, so it has to change together
    // with text and path.
    kodierung = gelesen;
    ungespeichert = false;
    speicherFehler.clear();
    // Moves on only after the old file's pending text is written, because `schreiben` writes to
    // whatever path stands here.
    dateipfad = pfad;
    dateipfadMerken(pfad);
    statusLabelAktualisieren();
    return true;
}

// Keeps the path for the next start. An empty one, stored on closing, makes the constructor open
// nothing.
void FlexTextView::dateipfadMerken(const QString& pfad)
{
    Fehlschlag fehler;
    if (datenbank)
        datenbank->schreibmeldung().ergebnis(datenbank->einstellungFlextextDateipfadSetzen(pfad, &fehler),
                                             tr("Zuletzt geöffnete Textdatei"), fehler);
}

bool FlexTextView::aktuelleDateiSpeichern()
{
    return schreiben(Meldung::Immer);
}

// Writes the editor's text to the open file. `meldung` decides only about the message box; log and
// status line get each failure. After a failure `ungespeichert` is left as it was, so a pending
// change stays pending.
bool FlexTextView::schreiben(Meldung meldung)
{
    // Having no file open counts as success, so that callers can go on.
    if (dateipfad.isEmpty())
        return true;
    Fehlschlag fehler;
    if (Textdatei::schreiben(dateipfad, textEditor->toPlainText(), kodierung, &fehler)) {
        ungespeichert = false;
        autospeicherTimer->stop();
        if (!speicherFehler.isEmpty()) {
            speicherFehler.clear();
            statusLabelAktualisieren();
        }
        return true;
    }
    qWarning().noquote() << QStringLiteral("Flex Text nicht gespeichert: %1: %2").arg(dateipfad, fehler);
    // Has to be worked out before `speicherFehler` is set below. When three autosaves fail in a
    // row, the first finds it empty and shows the box; the second and third find the earlier error
    // and stay quiet.
    const bool melden = meldung == Meldung::Immer || (meldung == Meldung::ErsteInFolge && speicherFehler.isEmpty());
    // An error without a text gets a general wording, because an empty `speicherFehler` means that
    // no failure is standing.
    speicherFehler = fehler.isEmpty() ? tr("unbekannter Fehler") : fehler;
    // Set before the box, which holds this method until it is closed.
    statusLabelAktualisieren();
    if (melden) {
        QMessageBox::warning(this, tr("Fehler"),
                             tr("Der Text konnte nicht in \"%1\" gespeichert werden:\n%2\n\nDer Text bleibt hier "
                                "erhalten; die nächste Änderung versucht es erneut. Sichern Sie ihn sonst über "
                                "die Zwischenablage.")
                                     .arg(dateipfad, speicherFehler),
                             QMessageBox::Ok);
    }
    return false;
}

// Writes out at once what still waits for a timer, the note first and then the text. The result
// speaks of the text file alone; a note that fails shows in its own header.
bool FlexTextView::ausstehendesSichern(bool melden)
{
    notizUebergeben();
    // A note that failed earlier has no running timer, so the call above passes it by; here it is
    // sent again.
    if (notizUngespeichert())
        notizSenden();
    if (!ungespeichert)
        return true;
    autospeicherTimer->stop();
    return schreiben(melden ? Meldung::Immer : Meldung::Keine);
}

void FlexTextView::statusLabelAktualisieren()
{
    if (dateipfad.isEmpty()) {
        statusLabel->setText(tr("(kein Text geöffnet)"));
        statusLabel->setToolTip(QString());
        return;
    }
    const QString name = QFileInfo(dateipfad).fileName();
    if (kodierung.unlesbareZeichen) {
        statusLabel->setText(tr("%1 – nur lesbar: Die Datei enthält Zeichen, die sich nicht lesen lassen, und wird "
                                "deshalb nicht verändert.")
                                     .arg(name));
        statusLabel->setToolTip(dateipfad);
    } else if (speicherFehler.isEmpty()) {
        statusLabel->setText(name);
        statusLabel->setToolTip(dateipfad);
    } else {
        statusLabel->setText(tr("%1 – nicht gespeichert!").arg(name));
        statusLabel->setToolTip(speicherFehler);
    }
}

void FlexTextView::onTextGeaendert()
{
    // Text typed while no file is open has no place to go, so it neither counts as unsaved nor
    // starts the timer.
    if (wirdGeladen || dateipfad.isEmpty())
        return;
    ungespeichert = true;
    autospeicherTimer->start(autospeicherMs);
}

// The timer fires once per start, so a failed save is not repeated until the next change.
// `ErsteInFolge` keeps a lasting failure from opening a box at each pause in typing.
void FlexTextView::onAutospeichernFaellig()
{
    if (ungespeichert)
        schreiben(Meldung::ErsteInFolge);
}

void FlexTextView::onDateiSchliessen()
{
    // If the pending text cannot be written, the file stays open with its text.
    if (ungespeichert && !schreiben(Meldung::Immer))
        return;
    autospeicherTimer->stop();
    // The path still names the old file while the editor is emptied; without the flag that would
    // count as a change to it.
    wirdGeladen = true;
    textEditor->clear();
    wirdGeladen = false;
    // The closed file may have been shown read-only; the empty editor takes typing again.
    textEditor->setReadOnly(false);
    kodierung = Textdatei::Kodierung();
    dateipfad.clear();
    ungespeichert = false;
    speicherFehler.clear();
    dateipfadMerken(QString());
    statusLabelAktualisieren();
}

void FlexTextView::onDateiOeffnen()
{
    const QString ordner = dateipfad.isEmpty() ? QString() : QFileInfo(dateipfad).absolutePath();
    const QString pfad = Dateidialoge::dateiOeffnen(this, tr("Textdatei öffnen"), Dateidialoge::textdatei,
                                                    tr("Textdateien (*.txt)"), ordner);
    if (!pfad.isEmpty())
        dateiLaden(pfad);
}

void FlexTextView::onKontextmenue(const QPoint& pos)
{
    // The standard menu belongs to the caller, hence the `delete` below.
    QMenu* menue = textEditor->createStandardContextMenu(pos);
    menue->addSeparator();
    QAction* oeffnen = menue->addAction(tr("Datei öffnen..."));
    QAction* schliessen = menue->addAction(tr("Datei schließen"));
    schliessen->setEnabled(!dateipfad.isEmpty());
    // The choice is carried out once the menu is gone, so that a dialog it
    // opens does not run inside the menu.
    QAction* gewaehlt = menue->exec(textEditor->viewport()->mapToGlobal(pos));
    // Kept as two flags because the actions belong to the menu and go with it. A menu dismissed
    // without a choice gives null and sets neither.
    const bool sollOeffnen = gewaehlt && gewaehlt == oeffnen;
    const bool sollSchliessen = gewaehlt && gewaehlt == schliessen;
    delete menue;
    if (sollOeffnen)
        onDateiOeffnen();
    else if (sollSchliessen)
        onDateiSchliessen();
}

void FlexTextView::dragEnterEvent(QDragEnterEvent* event)
{
    // The drop uses the same test, so a drag accepted here yields a path there too.
    if (!ersteTextdatei(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void FlexTextView::dropEvent(QDropEvent* event)
{
    // One file is opened per drop: from a.png, b.txt and c.txt it is b.txt.
    const QString pfad = ersteTextdatei(event->mimeData());
    if (pfad.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    dateiLaden(pfad);
}

// --- Note of the marked entry ------------------------------------------------

void FlexTextView::eintragMarkiert(int eintragId, const QString& anzeigename, const QString& notiz)
{
    // A change still waiting belongs to the entry marked before, so it must go out while
    // `notizEintragId` names that one. If entry 5 is edited and 7 marked 200 ms later, the note is
    // sent under 5.
    notizUebergeben();
    // A note that could not be stored is tried once more; while it still
    // fails it stays in the editor and the marking waits for it.
    if (notizUngespeichert()) {
        // An older waiting marking is dropped before the new try, because `notizSenden` would
        // bring it in on success, and the newer one is to win.
        wartendeMarkierung.reset();
        if (!notizSenden()) {
            // One marking waits at a time: while the note of 5 keeps failing, marking 7 and then 9
            // leaves 9 waiting.
            wartendeMarkierung = Markierung{eintragId, anzeigename, notiz};
            return;
        }
        // The same entry again: the editor holds what was just stored, the
        // marking's text is older.
        if (eintragId == notizEintragId) {
            notizName = anzeigename;
            notizKopfAktualisieren();
            return;
        }
    }
    wartendeMarkierung.reset();

    // Filling or clearing the editor emits `textChanged`; without the flag the stored note would
    // be sent back as if it had been typed.
    notizWirdGesetzt = true;
    notizEintragId = eintragId;
    notizName = anzeigename;
    notizFehler.clear();
    if (eintragId < 0) {
        notizEditor->clear();
        notizEditor->setEnabled(false);
    } else {
        notizEditor->setEnabled(true);
        notizEditor->setPlainText(notiz);
    }
    notizKopfAktualisieren();
    notizWirdGesetzt = false;
}

void FlexTextView::notizKopfAktualisieren()
{
    if (notizEintragId < 0) {
        notizKopf->setText(tr("Kein Playlist-Eintrag markiert."));
        notizKopf->setToolTip(QString());
    } else if (notizFehler.isEmpty()) {
        notizKopf->setText(tr("Notiz zu „%1\"").arg(notizName));
        notizKopf->setToolTip(QString());
    } else {
        notizKopf->setText(tr("Notiz zu „%1\"").arg(notizName) + QStringLiteral(" – ")
                           + tr("nicht gespeichert! Der Text bleibt hier, bis er gespeichert ist."));
        notizKopf->setToolTip(notizFehler);
    }
}

void FlexTextView::notizUebergeben()
{
    // An idle timer means that no typed change is waiting, so there is nothing to hand over.
    if (!notizTimer->isActive())
        return;
    notizTimer->stop();
    if (notizEintragId >= 0)
        notizSenden();
}

// Sends the note and learns within the same call whether it was stored: the receiver, connected
// directly, runs inside the `emit` and calls `notizNichtGespeichert` on failure, which sets
// `notizFehlschlag`. No report counts as stored, so a queued connection would answer too late.
// Without an entry there is nothing to send, and the result is true.
bool FlexTextView::notizSenden()
{
    if (notizEintragId < 0)
        return true;
    // The receiver answers a failed write at once (`notizNichtGespeichert`).
    notizFehlschlag = false;
    emit notizGeaendert(notizEintragId, notizEditor->toPlainText());
    if (notizFehlschlag)
        return false;
    if (!notizFehler.isEmpty()) {
        notizFehler.clear();
        notizKopfAktualisieren();
        // Stored at last: the entry marked meanwhile comes in now.
        if (wartendeMarkierung && wartendeMarkierung->eintragId != notizEintragId) {
            // Copied because `eintragMarkiert` resets `wartendeMarkierung`, which would pull the
            // strings away from under its own reference parameters.
            const Markierung m = *wartendeMarkierung;
            eintragMarkiert(m.eintragId, m.anzeigename, m.notiz);
        }
        // Still filled here when the waiting marking names the very entry just stored; its text is
        // older than the editor's and is dropped.
        wartendeMarkierung.reset();
    }
    return true;
}

void FlexTextView::notizNichtGespeichert(int eintragId, const QString& grund)
{
    // A report about another entry says nothing of the text in the editor.
    if (eintragId != notizEintragId)
        return;
    // The write channel has told the operator; the header keeps saying it
    // until the note is stored.
    notizFehlschlag = true;
    notizFehler = grund.isEmpty() ? tr("unbekannter Fehler") : grund;
    notizKopfAktualisieren();
}

void FlexTextView::onNotizGeaendert()
{
    // Changes at 0 and 500 ms are sent once, at about 1100 ms.
    if (!notizWirdGesetzt && notizEintragId >= 0)
        notizTimer->start(notizMs);
}

void FlexTextView::onNotizSpeichernFaellig()
{
    // After a failure the timer stays idle; the note goes out again with the next change, the next
    // marking or `ausstehendesSichern`.
    if (notizEintragId >= 0)
        notizSenden();
}
