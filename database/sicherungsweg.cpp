/*
 * Translates what the indexes say about one backup row into its destination, and asks the caller's
 * witness only when they leave the matter undecided.
 */
#include "database/sicherungsweg.h"
#include "database/fundbuero.h"
#include "database/indexzeugnis.h"

std::optional<QString> Sicherungsweg::grund(const Indexzeugnis& indexe, qint64 id, const QStringList& spalten,
                                            QList<QVariant>& werte, const std::function<bool()>& bezeugt)
{
    switch (indexe.sicherungszeile(id, spalten, werte)) {
    case Indexzeugnis::Weg::Verworfen:
        return std::nullopt;
    case Indexzeugnis::Weg::Beiseite:
        return Fundbuero::grundIndex;
    case Indexzeugnis::Weg::Aufnehmen:
        return QString();
    case Indexzeugnis::Weg::Unbestimmt:
        break;
    }
    // An empty reason here means the same as after `Aufnehmen`, but `werte` then rests on no
    // index.
    return bezeugt() ? QString() : Fundbuero::grundUngewiss;
}
