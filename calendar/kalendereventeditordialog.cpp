/*
 * Shows one appointment as a form and stores it as a new row or as an update of an existing one.
 * The constructor builds the fields with defaults from the current time; for an id of 0 or more,
 * feldWerteLaden then replaces them with the stored values. The end is given either as date and
 * time or as a duration, and the chosen radio button decides which fields are enabled and which of
 * them onSpeichern reads. An appointment with an external source gets a notice and a disabled save
 * button.
 */
#include "calendar/kalendereventeditordialog.h"

#include "app/datumstext.h"
#include "app/wanduhr.h"
#include "calendar/klartext.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "shell/aenderungswaechter.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <limits>

namespace {

const QList<int>& minutenWerte()
{
    static const QList<int> werte{15, 30, 45, 60, 90, 120, 150, 180, 240, 300, 360, 480, 600, 720, 1440};
    return werte;
}

// Pads only the minutes: 1 and 5 give "1:05". dauerAusFeldLesenMinuten reads the same form back.
QString dauerText(qint64 stunden, qint64 minuten)
{
    return QStringLiteral("%1:%2").arg(stunden).arg(minuten, 2, 10, QLatin1Char('0'));
}

QDateEdit* datumsfeld(QWidget* eltern, const QDate& datum)
{
    auto* feld = new QDateEdit(datum, eltern);
    feld->setCalendarPopup(true);
    feld->setDisplayFormat(Datumstext::musterDatum(QLocale()));
    return feld;
}

} // namespace

KalenderEventEditorDialog::KalenderEventEditorDialog(Database* datenbank_, int ereignisId_, QWidget* parent)
    : QDialog(parent)
    , datenbank(datenbank_)
    , ereignisId(ereignisId_)
{
    setWindowTitle(ereignisId < 0 ? tr("Neuer Termin") : tr("Termin bearbeiten"));
    resize(480, 580);

    // Read once, so that the date and the times preset below come from the same moment even around
    // midnight.
    const QDateTime jetzt = Wanduhr::jetzt();
    titelFeld = new QLineEdit(this);
    startDatumFeld = datumsfeld(this, jetzt.date());
    startZeitAuswahl = zeitAuswahlErstellen(this);
    startZeitAuswahl->setCurrentText(jetzt.time().toString(QStringLiteral("HH:mm")));

    endeDatumWahl = new QRadioButton(tr("Enddatum festlegen"), this);
    dauerWahl = new QRadioButton(tr("Dauer angeben"), this);
    auto* endeModus = new QButtonGroup(this);
    endeModus->setExclusive(true);
    endeModus->addButton(endeDatumWahl);
    endeModus->addButton(dauerWahl);
    dauerWahl->setChecked(true);
    // One button's signal is enough: the group is exclusive, so choosing dauerWahl unchecks
    // endeDatumWahl, which toggles it as well.
    connect(endeDatumWahl, &QRadioButton::toggled, this, &KalenderEventEditorDialog::onEndeModusGeaendert);

    // The date stays today also when the hour wraps past midnight.
    endeDatumFeld = datumsfeld(this, jetzt.date());
    endeZeitAuswahl = zeitAuswahlErstellen(this);
    endeZeitAuswahl->setCurrentText(jetzt.time().addSecs(3600).toString(QStringLiteral("HH:mm")));
    dauerAuswahl = dauerAuswahlErstellen(this);

    ortFeld = new QLineEdit(this);
    kategorieFeld = new QLineEdit(this);
    kategorieFeld->setPlaceholderText(tr("z. B. Gottesdienst, Jugendarbeit"));
    beschreibungFeld = new QPlainTextEdit(this);
    beschreibungFeld->setPlaceholderText(tr("Weitere Details (optional)"));
    beschreibungFeld->setFixedHeight(100);

    auto* form = new QFormLayout;
    form->addRow(tr("Titel:"), titelFeld);
    auto* beginn = new QHBoxLayout;
    beginn->addWidget(startDatumFeld, 1);
    beginn->addWidget(startZeitAuswahl);
    form->addRow(tr("Beginn:"), beginn);
    form->addRow(QString(), endeDatumWahl);
    form->addRow(QString(), dauerWahl);
    auto* ende = new QHBoxLayout;
    ende->addWidget(endeDatumFeld, 1);
    ende->addWidget(endeZeitAuswahl);
    form->addRow(tr("Ende:"), ende);
    form->addRow(tr("Dauer:"), dauerAuswahl);
    form->addRow(tr("Ort:"), ortFeld);
    form->addRow(tr("Kategorie:"), kategorieFeld);
    form->addRow(tr("Beschreibung:"), beschreibungFeld);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto* abbrechen = new QPushButton(tr("Abbrechen"), this);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a line edit
    // would then press one of them in the middle of typing.
    abbrechen->setAutoDefault(false);
    speichernKnopf = new QPushButton(tr("Speichern"), this);
    speichernKnopf->setAutoDefault(false);
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(speichernKnopf);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(speichernKnopf, &QPushButton::clicked, this, &KalenderEventEditorDialog::onSpeichern);
    // An imported appointment cannot be saved here: closing its view never asks.
    waechter = new AenderungsWaechter(this, [this] { onSpeichern(); }, [this] { return speichernKnopf->isEnabled(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(knoepfe);

    // endeDatumWahl has not been toggled yet, so the enabled states are set by hand once. Loading
    // comes last because an imported appointment needs the save button and the layout to exist.
    onEndeModusGeaendert();
    if (ereignisId >= 0)
        feldWerteLaden(ereignisId);
}

KalenderEventEditorDialog::~KalenderEventEditorDialog() = default;

// Offers the day in half-hour steps: entry 35 gives 35 / 2 = 17 hours and 1 * 30 minutes, "17:30".
// Other times can be typed, and NoInsert keeps them out of the list.
QComboBox* KalenderEventEditorDialog::zeitAuswahlErstellen(QWidget* parent)
{
    auto* auswahl = new QComboBox(parent);
    auswahl->setEditable(true);
    auswahl->setInsertPolicy(QComboBox::NoInsert);
    auswahl->setMinimumWidth(100);
    for (int halbeStunde = 0; halbeStunde < 48; ++halbeStunde)
        auswahl->addItem(QTime(halbeStunde / 2, (halbeStunde % 2) * 30).toString(QStringLiteral("HH:mm")));
    return auswahl;
}

// Tries hours with two digits first, then without a leading zero, as in "9:05". Any other text, an
// empty one included, gives the fallback; onSpeichern passes midnight.
QTime KalenderEventEditorDialog::zeitAusFeldLesen(QComboBox* feld, QTime fallback)
{
    const QString text = feld->currentText().trimmed();
    QTime zeit = QTime::fromString(text, QStringLiteral("HH:mm"));
    if (!zeit.isValid())
        zeit = QTime::fromString(text, QStringLiteral("H:mm"));
    return zeit.isValid() ? zeit : fallback;
}

QComboBox* KalenderEventEditorDialog::dauerAuswahlErstellen(QWidget* parent)
{
    auto* auswahl = new QComboBox(parent);
    auswahl->setEditable(true);
    auswahl->setInsertPolicy(QComboBox::NoInsert);
    for (const int minuten : minutenWerte())
        auswahl->addItem(dauerText(minuten / 60, minuten % 60));
    // Position 3 in minutenWerte is 60 minutes, the same value onSpeichern uses as its fallback; a
    // change to the front of that list moves this default.
    auswahl->setCurrentIndex(3);
    return auswahl;
}

// Wants exactly one colon and minutes up to 59, while the hours may go past a day: "36:00" gives
// 2160, but "90" and "1:75" give the fallback.
int KalenderEventEditorDialog::dauerAusFeldLesenMinuten(QComboBox* feld, int fallback)
{
    const QStringList teile = feld->currentText().trimmed().split(QLatin1Char(':'));
    if (teile.size() != 2)
        return fallback;
    bool stundenOk = false;
    bool minutenOk = false;
    const int stunden = teile.at(0).toInt(&stundenOk, 10);
    const int minuten = teile.at(1).toInt(&minutenOk, 10);
    if (!stundenOk || !minutenOk || stunden < 0 || minuten < 0 || minuten > 59)
        return fallback;
    // Hours beyond what an int of minutes holds would overflow.
    if (stunden > (std::numeric_limits<int>::max() - minuten) / 60)
        return fallback;
    return stunden * 60 + minuten;
}

void KalenderEventEditorDialog::onEndeModusGeaendert()
{
    // A disabled field keeps its value, so switching the mode back and forth loses nothing.
    const bool endeDatum = endeDatumWahl->isChecked();
    endeDatumFeld->setEnabled(endeDatum);
    endeZeitAuswahl->setEnabled(endeDatum);
    dauerAuswahl->setEnabled(!endeDatum);
}

void KalenderEventEditorDialog::feldWerteLaden(int id)
{
    const KalenderEreignisInfo t = datenbank->kalenderereignisLaden(id);
    // Without a stored row the fields keep the defaults of a new appointment. ereignisId stays as
    // it was, and onSpeichern looks the row up again.
    if (t.id < 0)
        return;
    titelFeld->setText(t.titel);
    startDatumFeld->setDate(t.startZeitpunkt.date());
    startZeitAuswahl->setCurrentText(t.startZeitpunkt.time().toString(QStringLiteral("HH:mm")));
    endeDatumWahl->setChecked(true);
    endeDatumFeld->setDate(t.endeZeitpunkt.date());
    endeZeitAuswahl->setCurrentText(t.endeZeitpunkt.time().toString(QStringLiteral("HH:mm")));

    // The duration is filled in as well, so that switching to it starts from the stored length:
    // 5400 seconds give 1 hour and 90 - 60 = 30 minutes, "1:30". An end before the start shows as
    // "0:00".
    const qint64 sekunden = t.startZeitpunkt.secsTo(t.endeZeitpunkt);
    const qint64 stunden = sekunden / 3600;
    const qint64 minuten = sekunden / 60 - stunden * 60;
    dauerAuswahl->setCurrentText(dauerText(qMax<qint64>(0, stunden), qMax<qint64>(0, minuten)));

    ortFeld->setText(t.ort);
    kategorieFeld->setText(t.kategorie);
    beschreibungFeld->setPlainText(t.beschreibung);
    importiert = !t.externeQuelle.isEmpty();
    importQuelle = t.externeQuelle;
    onEndeModusGeaendert();
    // Has to follow the call above, which enables the end fields by mode and would undo the lock
    // on them.
    schreibschutzAnwenden();
}

void KalenderEventEditorDialog::schreibschutzAnwenden()
{
    if (!importiert)
        return;
    setWindowTitle(tr("Termin ansehen (importiert)"));
    for (QWidget* w : findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QDateEdit*>(w)
            || qobject_cast<QTimeEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QSpinBox*>(w))
            w->setEnabled(false);
    }
    speichernKnopf->setEnabled(false);
    speichernKnopf->setToolTip(tr("Importierte Termine können hier nicht geändert werden."));

    auto* hinweis = new QLabel(this);
    // The source's name comes from the calendar file: shown as written.
    hinweis->setTextFormat(Qt::PlainText);
    hinweis->setWordWrap(true);
    hinweis->setText(tr("Dieser Termin stammt aus dem Import \"%1\" und wird dort gepflegt. Er wird beim nächsten "
                        "Import aktualisiert und kann deshalb hier nicht bearbeitet werden.\n\nÜber \"Als eigenen "
                        "Termin übernehmen\" lässt sich eine frei bearbeitbare Kopie anlegen.")
                             .arg(importQuelle));
    hinweis->setProperty("rolle", QStringLiteral("infobox"));
    // The cast holds because the constructor installs a QVBoxLayout; position 0 puts the notice
    // above the form.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, hinweis);
}

void KalenderEventEditorDialog::onSpeichern()
{
    // A title of spaces alone counts as missing.
    const QString titel = titelFeld->text().trimmed();
    if (titel.isEmpty()) {
        klartext::meldung(this, QMessageBox::Warning, tr("Titel fehlt"), tr("Bitte einen Titel für den Termin eingeben."));
        return;
    }
    KalenderEreignisInfo t;
    t.titel = titel;
    t.startZeitpunkt = QDateTime(startDatumFeld->date(), zeitAusFeldLesen(startZeitAuswahl, QTime(0, 0)));
    // The minutes are widened to 64 bits before they become seconds, since the field may yield a
    // value near the largest int.
    if (dauerWahl->isChecked())
        t.endeZeitpunkt = t.startZeitpunkt.addSecs(qint64(dauerAusFeldLesenMinuten(dauerAuswahl, 60)) * 60);
    else
        t.endeZeitpunkt = QDateTime(endeDatumFeld->date(), zeitAusFeldLesen(endeZeitAuswahl, QTime(0, 0)));
    // An end equal to the start passes, so an appointment may last zero minutes.
    if (t.endeZeitpunkt < t.startZeitpunkt) {
        klartext::meldung(this, QMessageBox::Warning, tr("Ungültiger Zeitraum"),
                          tr("Das Ende darf nicht vor dem Beginn liegen."));
        return;
    }
    t.ort = ortFeld->text().trimmed();
    t.kategorie = kategorieFeld->text().trimmed();
    t.beschreibung = beschreibungFeld->toPlainText().trimmed();

    Fehlschlag fehler;
    bool gespeichert = false;
    // An appointment deleted while the dialog was open would otherwise be
    // "updated" without any row changing, and the typing lost: it is stored
    // as a new own appointment instead.
    const bool vorhanden = ereignisId >= 0 && datenbank->kalenderereignisLaden(ereignisId, &fehler).id >= 0;
    // A lookup that ended in an error does not tell whether the row exists. Creating one now could
    // double the appointment, so nothing is written and the error is reported below.
    if (ereignisId >= 0 && !vorhanden && !fehler.isEmpty()) {
        gespeichert = false;
    } else if (!vorhanden) {
        const int neueId = datenbank->kalenderereignisErstellen(t, &fehler);
        gespeichert = neueId >= 0;
        // With the new id taken over, a further save looks for this row and updates it instead of
        // adding a second.
        if (gespeichert)
            ereignisId = neueId;
    } else {
        gespeichert = datenbank->kalenderereignisAktualisieren(ereignisId, t, &fehler);
    }
    // The dialog stays open with what was entered when the write fails.
    if (!datenbank->schreibmeldung().ergebnis(gespeichert, tr("Termin „%1“").arg(t.titel), fehler))
        return;
    // Closes without passing through reject, so the guard is not asked about entries that have
    // just been stored.
    accept();
}

// The cancel button, the Escape key and closing the window all arrive here. When the guard
// refuses, the dialog stays open with its entries.
void KalenderEventEditorDialog::reject()
{
    if (waechter->darfVerwerfen())
        QDialog::reject();
}
