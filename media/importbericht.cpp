/*
 * Collects refused files as pairs of name and reason and renders them as one message. Judging a
 * file also decides whether the message lists the supported kinds: abgelehnt sets artFehlt,
 * uebernehmen merges it with the entries, and text reads it.
 */
#include "media/importbericht.h"

#include "media/medientyp.h"

#include <QFileInfo>

namespace {

// Only marked for translation here; the context must equal the class name, or tr in
// unterstuetzteArten would not find the translation.
const char* const artenVorlage =
        QT_TRANSLATE_NOOP("Importbericht", "Bilder (%1), Videos (%2), Ton (%3) und Dokumente (%4)");

} // namespace

void Importbericht::abgelehnt(const QString& pfad, const QString& fehler)
{
    const QFileInfo info(pfad);
    Eintrag e{info.fileName(), fehler.trimmed()};
    // Tested before the kind, so a missing file with an unknown ending counts as missing and
    // leaves artFehlt alone. A folder ends up here too.
    if (!info.isFile()) {
        e.grund = tr("Datei nicht gefunden");
    } else if (medientypFromDateiendung(pfad) == Medientyp::Unbekannt) {
        artFehlt = true;
        e.grund = info.suffix().isEmpty() ? tr("Dateien ohne Endung werden nicht unterstützt")
                                          : tr("Dateiart „.%1“ wird nicht unterstützt").arg(info.suffix());
    }
    // For an existing file of a known kind the importer's trimmed text stands; if that is empty,
    // zeilen shows the name alone.
    eintraege.append(e);
}

void Importbericht::uebernehmen(const Importbericht& anderer)
{
    eintraege += anderer.eintraege;
    artFehlt = artFehlt || anderer.artFehlt;
}

QStringList Importbericht::zeilen() const
{
    QStringList ergebnis;
    for (const Eintrag& e : eintraege)
        ergebnis << (e.grund.isEmpty() ? QStringLiteral("• %1").arg(e.name)
                                       : QStringLiteral("• %1: %2").arg(e.name, e.grund));
    return ergebnis;
}

QString Importbericht::text(const QString& kopf) const
{
    QString ergebnis = kopf;
    if (artFehlt)
        ergebnis += QLatin1Char('\n') + tr("Aufgenommen werden %1.").arg(unterstuetzteArten());
    return ergebnis + QStringLiteral("\n\n") + zeilen().join(QLatin1Char('\n'));
}

QString Importbericht::importText() const
{
    return text(tr("%1 Datei(en) wurden nicht importiert:").arg(anzahl()));
}

QString Importbericht::titel()
{
    return tr("Nicht importiert");
}

QString Importbericht::unterstuetzteArten(bool uebersetzt)
{
    const QString vorlage = uebersetzt ? tr(artenVorlage) : QString::fromUtf8(artenVorlage);
    const auto liste = [](Medientyp typ) { return dateiendungenFuer(typ).join(QStringLiteral(", ")); };
    return vorlage.arg(liste(Medientyp::Standbild), liste(Medientyp::Video), liste(Medientyp::Audio),
                       liste(Medientyp::Dokument));
}
