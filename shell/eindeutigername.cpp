/*
 * Finds a free name by trying the trimmed wish, then numbered variants: with "A" and "A (2)" taken
 * the result is "A (3)".
 */
#include "shell/eindeutigername.h"

QString eindeutigerName(const QString& wunsch, const QStringList& vergeben)
{
    const QString basis = wunsch.trimmed();
    const auto belegt = [&](const QString& name) {
        for (const QString& v : vergeben) {
            if (v.trimmed() == name)
                return true;
        }
        return false;
    };
    if (!belegt(basis))
        return basis;
    for (int nummer = 2;; ++nummer) {
        // Both values go in with one arg call, so a "%2" inside the wished name stays as typed.
        const QString kandidat = QStringLiteral("%1 (%2)").arg(basis, QString::number(nummer));
        if (!belegt(kandidat))
            return kandidat;
    }
}
