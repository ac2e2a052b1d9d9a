/*
 * Builds and runs the dialog in which one song is created or edited, together with its text, and
 * from which it can be copied into another songbook. A negative liedId marks a song not stored
 * yet; the first successful save replaces it with the stored id, and from then on the same dialog
 * updates that song. Saving and copying both go through speichern(), so a copy is made from what
 * has just been stored. The label buttons work on the text field alone: they read it with the
 * importer's parser and insert a label in the language that suits the songbook or the interface.
 */
#include "songs/liederbucheditordialog.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "shell/aenderungswaechter.h"
#include "shell/hinweistext.h"
#include "songs/liedbuchimporter.h"
#include "songs/liederbuchfragen.h"
#include "songs/liedlabelhighlighter.h"
#include "songs/liedmeldung.h"
#include "songs/liedsprache.h"
#include "shell/meldungstitel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Only the starting limit of the number field; nummerZeigen() raises it for a larger stored
// number.
constexpr int hoechsteFeldnummer = 9999;

} // namespace

// The songbook choice exists only for a new song, so liederbuchWahl has to be tested before use
// elsewhere. It is connected last: fuellen() sets the first number itself, and the choice is
// filled before nummerFeld has been created.
LiederbuchEditorDialog::LiederbuchEditorDialog(Database* datenbank_, int liederbuchId_, int liedId_, QWidget* parent)
    : QDialog(parent)
    , datenbank(datenbank_)
    , liederbuchId(liederbuchId_)
    , liedId(liedId_)
{
    setWindowTitle(liedId < 0 ? tr("Neues Lied") : tr("Lied bearbeiten"));
    resize(600, 700);

    auto* layout = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    titelFeld = new QLineEdit(this);
    formular->addRow(tr("Titel:"), titelFeld);
    if (liedId < 0) {
        liederbuchWahl = new QComboBox(this);
        for (const LiederbuchInfo& buch : datenbank->liederbuecherLaden())
            liederbuchWahl->addItem(buch.titel, buch.id);
        // If the given songbook is not in the list, findData() gives -1 and the choice stays on
        // its first entry.
        const int index = liederbuchWahl->findData(liederbuchId);
        if (index >= 0)
            liederbuchWahl->setCurrentIndex(index);
        formular->addRow(tr("Liederbuch:"), liederbuchWahl);
    }
    nummerFeld = new QSpinBox(this);
    nummerFeld->setRange(0, hoechsteFeldnummer);
    // The special text replaces the minimum, so 0 reads as "(keine)". speichern() turns that 0
    // into -1, the value for a song without a number.
    nummerFeld->setSpecialValueText(tr("(keine)"));
    formular->addRow(tr("Nummer:"), nummerFeld);
    autorFeld = new QLineEdit(this);
    formular->addRow(tr("Text (Autor):"), autorFeld);
    komponistFeld = new QLineEdit(this);
    formular->addRow(tr("Musik (Komponist):"), komponistFeld);
    tonartFeld = new QLineEdit(this);
    formular->addRow(tr("Tonart:"), tonartFeld);
    kategorieWahl = new QComboBox(this);
    // Editable, so a category not in the list can be typed; the empty first entry lets a new song
    // start without one.
    kategorieWahl->setEditable(true);
    kategorieWahl->addItem(QString());
    kategorieWahl->addItems(datenbank->liedKategorienAlleLaden());
    formular->addRow(tr("Kategorie:"), kategorieWahl);
    urheberFeld = new QLineEdit(this);
    urheberFeld->setPlaceholderText(tr("freiwillig, z. B. © 2019 Verlag · CCLI-Liednummer 1234567"));
    urheberFeld->setToolTip(tr("Erscheint klein auf der letzten Folie des Liedes, wenn unter Einstellungen → "
                               "Darstellung → Liedtext „Urheberzeile anzeigen“ eingeschaltet ist."));
    formular->addRow(tr("Urheberrecht:"), urheberFeld);
    layout->addLayout(formular);

    layout->addWidget(Hinweistext::label(
        tr("Eine Leerzeile trennt die Textblöcke.\n"
           "Beginnt ein Block mit einer Kennung (z. B. „Vers 1“ oder „Refrain“)\n"
           "und hat er weitere Zeilen, wird er ein eigener Abschnitt,\n"
           "der sich einzeln ansteuern lässt.\n"
           "Ein Block ohne Kennung wird an den Abschnitt davor angehängt;\n"
           "die trennende Leerzeile ist in der Anzeige dann nicht mehr zu sehen.\n"
           "Die Kennung dient nur der internen Navigation (Vers-Refrain-Folge,\n"
           "Verlauf) und wird auf dem Beamer nie gezeigt;\n"
           "dort erscheinen nur die Zeilen des Abschnitts, ohne Liedtitel."),
        this));

    auto* einfuegen = new QHBoxLayout;
    auto* versKnopf = new QPushButton(tr("Neuer Vers"), this);
    auto* refrainKnopf = new QPushButton(tr("Refrain"), this);
    einfuegen->addWidget(versKnopf);
    einfuegen->addWidget(refrainKnopf);
    einfuegen->addStretch(1);
    layout->addLayout(einfuegen);

    textFeld = new QPlainTextEdit(this);
    textFeld->setPlaceholderText(tr("Vers 1\nErste Zeile...\nZweite Zeile...\n\nRefrain\nRefrainzeile..."));
    highlighter = new LiedLabelHighlighter(textFeld->document());
    layout->addWidget(textFeld, 1);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    // The action role emits neither accepted nor rejected, so the dialog stays open while the copy
    // is made.
    QPushButton* kopieren = knoepfe->addButton(tr("In anderes Liederbuch kopieren..."), QDialogButtonBox::ActionRole);
    kopieren->setToolTip(tr("Legt eine Kopie dieses Liedes in einem anderen (oder neuen) Liederbuch an. Das Original "
                            "bleibt, wo es ist. Die Liednummer wird im Ziel neu vergeben – eine Nummer gilt immer nur "
                            "innerhalb ihres Liederbuchs."));
    layout->addWidget(knoepfe);

    connect(versKnopf, &QPushButton::clicked, this, &LiederbuchEditorDialog::onNeuerVersEinfuegen);
    connect(refrainKnopf, &QPushButton::clicked, this, &LiederbuchEditorDialog::onRefrainEinfuegen);
    // Not wired to accept(): onSpeichern() closes the dialog only after a successful save, so a
    // missing title or failed write leaves it open with the input intact.
    connect(knoepfe->button(QDialogButtonBox::Save), &QPushButton::clicked, this, &LiederbuchEditorDialog::onSpeichern);
    // QDialog::reject is virtual, so this reaches the override below, which asks the waechter
    // first.
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(kopieren, &QPushButton::clicked, this, &LiederbuchEditorDialog::onKopierenNach);
    waechter = new AenderungsWaechter(this, [this] { onSpeichern(); });

    fuellen();
    if (liederbuchWahl)
        connect(liederbuchWahl, &QComboBox::currentIndexChanged, this,
                &LiederbuchEditorDialog::onZielLiederbuchGewechselt);
}

// Fills the fields from the database. A new song gets just the suggested number; for an existing
// one the details come from its songbook's list, matched by id, and the text from a separate call.
void LiederbuchEditorDialog::fuellen()
{
    if (liedId < 0) {
        onZielLiederbuchGewechselt();
        return;
    }
    for (const LiedInfo& lied : datenbank->liederLaden(liederbuchId)) {
        if (lied.id != liedId)
            continue;
        titelFeld->setText(lied.titel);
        // A stored -1 is shown as 0, that is "(keine)", and goes back to -1 on saving.
        nummerZeigen(lied.nummer < 0 ? 0 : lied.nummer);
        autorFeld->setText(lied.autorText);
        komponistFeld->setText(lied.autorMusik);
        tonartFeld->setText(lied.tonart);
        kategorieWahl->setCurrentText(lied.kategorie);
        urheberFeld->setText(lied.urheberrecht);
        break;
    }
    textFeld->setPlainText(datenbank->liedVollstaendigerText(liedId));
}

// The songbook that number, language and saving refer to. The choice counts only while the song is
// new; with no entry to choose from, or once the song is stored, liederbuchId applies.
int LiederbuchEditorDialog::zielLiederbuchId() const
{
    if (liedId < 0 && liederbuchWahl && liederbuchWahl->currentData().isValid())
        return liederbuchWahl->currentData().toInt();
    return liederbuchId;
}

void LiederbuchEditorDialog::nummerZeigen(int nummer)
{
    // The maximum must rise before the value is set, since QSpinBox clamps: 12000 would otherwise
    // appear as 9999 and be saved as that.
    if (nummer > nummerFeld->maximum())
        nummerFeld->setMaximum(nummer);
    nummerFeld->setValue(nummer);
}

// Numbers count per songbook, so a new choice replaces the number shown, even one typed by hand. A
// song already stored keeps its own.
void LiederbuchEditorDialog::onZielLiederbuchGewechselt()
{
    if (!liederbuchWahl || liedId >= 0)
        return;
    nummerZeigen(datenbank->naechsteFreieLiednummer(zielLiederbuchId()));
}

void LiederbuchEditorDialog::warnen(const QString& titel, const QString& text)
{
    liedMeldungZeigen(this, QMessageBox::Warning, titel, text);
}

// Validates and stores the input without closing the dialog. True means liedId and liederbuchId
// now name the stored song, which onKopierenNach() relies on.
bool LiederbuchEditorDialog::speichern()
{
    const QString titel = titelFeld->text().trimmed();
    if (titel.isEmpty()) {
        warnen(tr("Titel fehlt"), tr("Bitte einen Titel für das Lied angeben."));
        return false;
    }
    LiedInfo lied;
    lied.nummer = nummerFeld->value() < 1 ? -1 : nummerFeld->value();
    lied.titel = titel;
    lied.autorText = autorFeld->text().trimmed();
    lied.autorMusik = komponistFeld->text().trimmed();
    lied.tonart = tonartFeld->text().trimmed();
    lied.kategorie = kategorieWahl->currentText().trimmed();
    lied.urheberrecht = urheberFeld->text().trimmed();

    Fehlschlag fehler;
    // Remembered up front, because liedId changes further down once the song has been stored.
    const bool neu = liedId < 0;
    const int buch = neu ? zielLiederbuchId() : liederbuchId;
    // A new song takes the count of songs already in the book as its index: with 12 songs it gets
    // 12.
    if (neu)
        lied.reihenfolgeIndex = int(datenbank->liederLaden(buch).size());
    // The corrected text goes to the database only; the field keeps what was typed.
    const QString text = LiedSprache::liedtextKorrigieren(textFeld->toPlainText(), datenbank->liederbuchSprache(buch));
    // Filled by liedSpeichern(), so that the message can name the song text instead of the song as
    // what failed.
    bool textGescheitert = false;
    const int gespeichert = datenbank->liedSpeichern(liedId, buch, lied, text, &fehler, &textGescheitert);
    // The dialog keeps what was typed; the failure goes through the write
    // channel, which names a full disk with its folder.
    if (!datenbank->schreibmeldung().ergebnis(
                gespeichert, textGescheitert ? tr("Liedtext von „%1“").arg(titel) : tr("Lied „%1“").arg(titel),
                fehler))
        return false;
    if (neu) {
        // From here on the song exists: saves update it, and the choice no
        // longer moves it into another songbook.
        liederbuchId = buch;
        liedId = gespeichert;
        if (liederbuchWahl)
            liederbuchWahl->setEnabled(false);
    }
    return true;
}

void LiederbuchEditorDialog::onSpeichern()
{
    if (speichern())
        accept();
}

// The decision uses the songbook's language and the text as it stands in the field, unsaved edits
// included.
QString LiederbuchEditorDialog::zielspracheZumEinfuegen() const
{
    const QString sprache = datenbank->liederbuchSprache(zielLiederbuchId());
    if (sprache.isEmpty())
        return QStringLiteral("de");
    return LiedSprache::zielspracheFuerFolie(sprache, textFeld->toPlainText());
}

// One more than the highest verse number among the labels the parser recognises. Gaps are not
// filled: verses 1, 2 and 5 give 6, and a text without numbered verses gives 1.
int LiederbuchEditorDialog::naechsteFreieVersNummer() const
{
    static const QRegularExpression versNummerMuster(QStringLiteral("^(?:Verse|Vers|Strophe|Куплет)\\s*(\\d+)"),
                                                     QRegularExpression::CaseInsensitiveOption);
    int hoechste = 0;
    for (const LiedAbschnittInfo& abschnitt : Liedbuchimporter::songTextParsen(textFeld->toPlainText())) {
        const QRegularExpressionMatch treffer = versNummerMuster.match(abschnitt.label);
        if (!treffer.hasMatch())
            continue;
        bool ok = false;
        const int nummer = treffer.captured(1).toInt(&ok);
        // Digits too long for an int make toInt() fail; they count as 0 and leave the highest
        // number untouched.
        hoechste = qMax(hoechste, ok ? nummer : 0);
    }
    return hoechste + 1;
}

// Takes the German form the buttons pass in, such as "Vers 3" or "Refrain", and returns the label
// to insert.
QString LiederbuchEditorDialog::kennungZumEinfuegen(const QString& kennung) const
{
    // A songbook with a label language gets its labels in that language.
    if (!datenbank->liederbuchSprache(zielLiederbuchId()).isEmpty())
        return LiedSprache::kennungUebersetzen(kennung, zielspracheZumEinfuegen());
    // One without is never corrected: its labels stay as typed, so the
    // buttons type them in the operator's language, as the hint above the
    // text shows them. Every form is one the parser knows as a label.
    const QString oberflaeche = datenbank->einstellungSprache();
    if (oberflaeche == QLatin1String("ru"))
        return LiedSprache::kennungUebersetzen(kennung, QStringLiteral("ru"));
    // The German form is also the base for the English one below; an interface language other than
    // Russian or English gets it unchanged.
    const QString deutsch = LiedSprache::kennungUebersetzen(kennung, QStringLiteral("de"));
    if (oberflaeche != QLatin1String("en"))
        return deutsch;
    // mid(4) keeps the space and the number: "Vers 3" leaves " 3" and becomes "Verse 3".
    if (deutsch.startsWith(QLatin1String("Vers ")))
        return QStringLiteral("Verse") + deutsch.mid(4);
    if (deutsch == QLatin1String("Refrain"))
        return QStringLiteral("Chorus");
    return deutsch;
}

void LiederbuchEditorDialog::kennungEinfuegen(const QString& kennung)
{
    // A label heads a block of its own: it stands alone on its line, with
    // an empty line between it and text above, else the parser reads it as
    // a line of the text before it and the audience would see it.
    QTextCursor cursor = textFeld->textCursor();
    // Groups removal and insertion into one undo step.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    // Read after the selection is gone, so the text before the cursor is what really remains.
    // Behind "Zeile" two newlines are needed: one ends that line, one makes the empty line. At the
    // start of a line directly under text one is enough, and below an empty line or at the very
    // top none is.
    const QString zeile = cursor.block().text();
    const QString davor = zeile.left(cursor.positionInBlock());
    QString vorsatz;
    if (!davor.trimmed().isEmpty())
        vorsatz = QStringLiteral("\n\n");
    else if (cursor.block().previous().isValid() && !cursor.block().previous().text().trimmed().isEmpty())
        vorsatz = QStringLiteral("\n");
    // The label ends its line: what the operator types next, and text that
    // stood after the cursor, go under it, never onto the label's line,
    // where the parser would no longer read it as a label.
    cursor.insertText(vorsatz + kennungZumEinfuegen(kennung) + QStringLiteral("\n"));
    cursor.endEditBlock();
    // textCursor() returned a copy; setting it back puts the visible cursor under the new label,
    // ready for typing.
    textFeld->setTextCursor(cursor);
    textFeld->setFocus();
}

void LiederbuchEditorDialog::onNeuerVersEinfuegen()
{
    kennungEinfuegen(QStringLiteral("Vers %1").arg(naechsteFreieVersNummer()));
}

void LiederbuchEditorDialog::onRefrainEinfuegen()
{
    kennungEinfuegen(QStringLiteral("Refrain"));
}

// Saves first, because liedKopieren() works by id on the stored song. Cancelling a later question
// drops the copy, not that save.
void LiederbuchEditorDialog::onKopierenNach()
{
    if (!speichern())
        return;

    const QList<LiederbuchInfo> buecher = datenbank->liederbuecherLaden();
    QStringList eintraege;
    // Runs parallel to eintraege, position by position. The entry for a new songbook is added to
    // eintraege alone and comes last, so it has no id here.
    QList<int> ids;
    for (const LiederbuchInfo& buch : buecher) {
        eintraege << (buch.id == liederbuchId ? tr("%1 (dieses Liederbuch)").arg(buch.titel) : buch.titel);
        ids << buch.id;
    }
    const QString neuesBuch = tr("— Neues Liederbuch anlegen —");
    eintraege << neuesBuch;

    const QString liedTitel = titelFeld->text().trimmed();
    QInputDialog frage(this);
    frage.setWindowTitle(tr("Lied kopieren"));
    frage.setLabelText(tr("In welches Liederbuch soll „%1\" kopiert werden?").arg(liedTitel));
    frage.setComboBoxItems(eintraege);
    frage.setComboBoxEditable(false);
    // The list has at least the entry for a new songbook, so first() is valid even without any
    // songbooks.
    frage.setTextValue(eintraege.first());
    // Titles may come from songbook files: shown as they are, never as markup.
    for (QLabel* beschriftung : frage.findChildren<QLabel*>())
        beschriftung->setTextFormat(Qt::PlainText);
    Meldungstitel::einpassen(&frage);
    if (frage.exec() != QDialog::Accepted)
        return;
    const QString gewaehlt = frage.textValue();

    Fehlschlag fehler;
    int ziel = -1;
    if (gewaehlt == neuesBuch) {
        // A negative id ends the action without a copy.
        ziel = neuesLiederbuchErfragen(this, datenbank);
        if (ziel < 0)
            return;
    } else {
        // Equal titles: the first of them in the list.
        const int position = int(eintraege.indexOf(gewaehlt));
        if (position < 0 || position >= ids.size())
            return;
        ziel = ids.at(position);
    }

    if (!datenbank->schreibmeldung().ergebnis(datenbank->liedKopieren(liedId, ziel, &fehler),
                                              tr("Kopie des Lieds"), fehler))
        return;
    QString zielTitel;
    // Loaded again, because a songbook just created is not in the earlier list.
    for (const LiederbuchInfo& buch : datenbank->liederbuecherLaden()) {
        if (buch.id == ziel)
            zielTitel = buch.titel;
    }
    liedMeldungZeigen(this, QMessageBox::Information, tr("Kopiert"),
                      tr("„%1\" liegt jetzt auch in „%2\".\n\nDas Original ist unverändert. Die Liednummer wurde im "
                         "Ziel neu vergeben.")
                          .arg(liedTitel, zielTitel));
}

// Cancel, Escape and closing the window all arrive here, so unsaved input is not dropped before
// the waechter agrees. A successful save ends through accept() and does not pass this question.
void LiederbuchEditorDialog::reject()
{
    if (waechter->darfVerwerfen())
        QDialog::reject();
}
