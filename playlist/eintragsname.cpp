#include "playlist/eintragsname.h"

#include "database/database.h"

#include <QStringList>

namespace Eintragsname {

QString liedAbschnitt(Database* datenbank, const PlaylistEintrag& eintrag)
{
    if (!datenbank || eintrag.medientyp != Medientyp::Liedtext || eintrag.medienobjektId < 0)
        return QString();
    const int auswahl = datenbank->medienobjektLaden(eintrag.medienobjektId).liedauswahlId;
    if (auswahl < 0)
        return QString();
    // A section stored in parts repeats its label, or leaves it empty in
    // the parts after the first: it is named once.
    QStringList namen;
    for (const LiedAbschnittAnzeige& abschnitt : datenbank->liedauswahlAufloesen(auswahl)) {
        const QString name = abschnitt.label.trimmed();
        if (!name.isEmpty() && !namen.contains(name))
            namen << name;
    }
    return namen.join(QStringLiteral(", "));
}

QString mitAbschnitt(const PlaylistEintrag& eintrag, const QString& abschnitt)
{
    // An own name is the operator's wording and stands alone.
    if (abschnitt.isEmpty() || !eintrag.eigenerName.trimmed().isEmpty())
        return eintrag.angezeigterName();
    return eintrag.titel + QStringLiteral(" \u2013 ") + abschnitt;
}

QString name(Database* datenbank, const PlaylistEintrag& eintrag)
{
    return mitAbschnitt(eintrag, liedAbschnitt(datenbank, eintrag));
}

} // namespace Eintragsname
