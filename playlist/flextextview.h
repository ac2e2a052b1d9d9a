#pragma once

#include "playlist/textdatei.h"

#include <QString>
#include <QWidget>

#include <optional>

class Database;
class QLabel;
class QPlainTextEdit;
class QTimer;
class ReiteransichtOhneRad;

// The operator's notes below the playback panel, never shown on the output.
// "Flex Text" holds one text file of the operator's choice (a running order,
// a script), opened from a file dialog, by a drop or from the previous run,
// edited in place and saved by itself 800 ms after the last change. "Notiz"
// edits the note of the entry marked in the playlist tab and hands every
// change back 600 ms after the last keystroke; the playlist tab stores it.
//
// No edit is lost on the way: closing the file, opening another one and
// `ausstehendesSichern` (the control window's close) write a pending change
// first, and a file that cannot be written keeps its text in the editor
// with a message instead of being left behind.
class FlexTextView : public QWidget
{
    Q_OBJECT

public:
    explicit FlexTextView(Database* datenbank, QWidget* parent = nullptr);
    ~FlexTextView() override;

    // Loads a text file and makes it the open file; false (after a warning
    // box) when it cannot be read or the pending change of the open file
    // cannot be written first; then nothing changes.
    bool dateiLaden(const QString& pfad);
    // Writes the editor's text to the open file now; true without an open
    // file. A failure is reported (see `aktuelleDateiSpeichern` in the source).
    bool aktuelleDateiSpeichern();
    void statusLabelAktualisieren();
    // Writes a pending text change and hands a pending note over at once;
    // false when the text could not be written. `melden`: tell the operator
    // in a box; without it the caller reports `speicherFehlerText`.
    bool ausstehendesSichern(bool melden = true);
    // Why the last write failed; empty after a good one.
    QString speicherFehlerText() const { return speicherFehler; }
    // A note that could not be stored is still only in the editor.
    bool notizUngespeichert() const { return !notizFehler.isEmpty(); }
    QString notizFehlerText() const { return notizFehler; }
    QString notizEintragName() const { return notizName; }

    QString offeneDatei() const { return dateipfad; }

signals:
    void notizGeaendert(int eintragId, const QString& notiz);

public slots:
    // Another entry's note comes into the editor. While the note in it
    // cannot be stored, it stays, and the marked entry follows once it is.
    void eintragMarkiert(int eintragId, const QString& anzeigename, const QString& notiz);
    // The note handed over was not stored: it stays in the editor, its
    // header says so with `grund` (the write channel tells the operator),
    // and the next change or marking tries again.
    void notizNichtGespeichert(int eintragId, const QString& grund);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void onKontextmenue(const QPoint& pos);
    void onDateiOeffnen();
    void onDateiSchliessen();
    void onTextGeaendert();
    void onAutospeichernFaellig();
    void onNotizGeaendert();
    void onNotizSpeichernFaellig();

private:
    // How a failed write is reported: the autosave reports only the first
    // of a row of failures, so typing on does not bring the box back.
    enum class Meldung { Immer, ErsteInFolge, Keine };
    bool schreiben(Meldung meldung);
    // Remembers the open file for the next start (empty: none).
    void dateipfadMerken(const QString& pfad);
    void notizUebergeben();
    // Hands the editor's note over now; false when it was not stored.
    bool notizSenden();
    void notizKopfAktualisieren();

    Database* datenbank;
    ReiteransichtOhneRad* reiter = nullptr;
    QWidget* textSeite = nullptr;
    QPlainTextEdit* notizEditor = nullptr;
    QLabel* notizKopf = nullptr;
    QTimer* notizTimer = nullptr;
    int notizEintragId = -1;
    QString notizName;
    bool notizWirdGesetzt = false;
    // Why the note in the editor could not be stored; empty once it is.
    QString notizFehler;
    bool notizFehlschlag = false;
    // The entry marked while the note could not be stored.
    struct Markierung
    {
        int eintragId = -1;
        QString anzeigename;
        QString notiz;
    };
    std::optional<Markierung> wartendeMarkierung;
    QPlainTextEdit* textEditor = nullptr;
    QLabel* statusLabel = nullptr;
    QString dateipfad;
    QTimer* autospeicherTimer = nullptr;
    bool wirdGeladen = false;
    // How the open file was stored, for writing it back alike.
    Textdatei::Kodierung kodierung;
    // A change of the text is not in the file yet.
    bool ungespeichert = false;
    // The reason the last write failed; empty after a good one.
    QString speicherFehler;
};
