#include "songs/liedfolge.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>


namespace {

const QString artVers = QStringLiteral("vers");
const QString artRefrain = QStringLiteral("refrain");
const QString artSonstiges = QStringLiteral("sonstiges");

// The first run of digits in a verse label; parts of one verse ("Vers 1.1",
// "Vers 1.2") share it. A verse without digits counts as a verse of its own.
int versnummer(const QString& label, int index)
{
    static const QRegularExpression ziffern(QStringLiteral("(\\d+)"));
    const QRegularExpressionMatch treffer = ziffern.match(label);
    if (!treffer.hasMatch())
        return -1000 - index;
    bool ok = false;
    const int nummer = treffer.captured(1).toInt(&ok);
    return ok ? nummer : 0;
}

} // namespace

QString LiedFolge::klassifiziereLabel(const QString& label)
{
    static const QRegularExpression refrain(QStringLiteral("^(Chorus|Refrain|Припев)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression vers(QStringLiteral("^(Verse|Vers|Strophe|Куплет)"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (refrain.match(label).hasMatch())
        return artRefrain;
    if (vers.match(label).hasMatch())
        return artVers;
    return artSonstiges;
}

QString LiedFolge::leereZeilenEntfernen(const QString& text)
{
    QStringList behalten;
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (const QString& zeile : zeilen) {
        if (!zeile.trimmed().isEmpty())
            behalten.append(zeile);
    }
    return behalten.join(QLatin1Char('\n'));
}

QList<LiedFolge::LogischerAbschnitt> LiedFolge::logischeAbschnitteBauen(const QList<LiedAbschnittInfo>& abschnitte)
{
    QList<LogischerAbschnitt> logisch;
    for (const LiedAbschnittInfo& a : abschnitte) {
        if (logisch.isEmpty() || !a.label.isEmpty()) {
            logisch.append({a.label, klassifiziereLabel(a.label), a.text, {a.id}});
            continue;
        }
        LogischerAbschnitt& letzter = logisch.last();
        letzter.text += QStringLiteral("\n\n") + a.text;
        letzter.abschnittIds.append(a.id);
    }
    for (LogischerAbschnitt& l : logisch)
        l.text = leereZeilenEntfernen(l.text);
    return logisch;
}

QList<int> LiedFolge::wiedergabesequenzBauen(const QList<LogischerAbschnitt>& abschnitte)
{
    const int n = int(abschnitte.size());
    QList<int> folge;

    bool hatRefrain = false;
    int ersterVers = -1;
    for (int i = 0; i < n; ++i) {
        const QString& art = abschnitte.at(i).art;
        hatRefrain = hatRefrain || art == artRefrain;
        if (ersterVers < 0 && art == artVers)
            ersterVers = i;
    }
    if (!hatRefrain) {
        for (int i = 0; i < n; ++i)
            folge.append(i);
        return folge;
    }

    int aktuellerRefrain = -1;     // -1: none met yet
    bool versOffen = false;        // a verse was the last thing shown
    int letzteVersnummer = 0;      // meaningful only while versOffen
    for (int i = 0; i < n; ++i) {
        const LogischerAbschnitt& a = abschnitte.at(i);
        if (a.art == artVers) {
            const int nummer = versnummer(a.label, i);
            // Parts of one verse are never separated by the refrain.
            if (versOffen && aktuellerRefrain >= 0 && letzteVersnummer != nummer)
                folge.append(aktuellerRefrain);
            versOffen = true;
            letzteVersnummer = nummer;
            folge.append(i);
        } else if (a.art == artRefrain) {
            if (ersterVers < 0 || i < ersterVers)
                folge.append(i);
            aktuellerRefrain = i;
            if (versOffen) {
                folge.append(i);
                versOffen = false;
            }
        } else {
            if (aktuellerRefrain >= 0 && versOffen)
                folge.append(aktuellerRefrain);
            folge.append(i);
            versOffen = false;
        }
    }
    if (versOffen && aktuellerRefrain >= 0)
        folge.append(aktuellerRefrain);

    // The rules above never place some sections (a refrain after a closing
    // bridge, the second of two closing refrains); without this the operator
    // could never step to them.
    const QSet<int> platziert(folge.cbegin(), folge.cend());
    for (int i = 0; i < n; ++i) {
        if (!platziert.contains(i))
            folge.append(i);
    }
    return folge;
}
