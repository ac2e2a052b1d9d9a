/*
 * A chattr run counts as done only if it ends normally with code 0 within ten seconds; the
 * destructor clears the flag only after a successful set.
 */
#include "support/schreibsperre.h"

#include <QProcess>

namespace {

bool chattr(const QString& schalter, const QString& pfad)
{
    QProcess p;
    p.start(QStringLiteral("chattr"), {schalter, pfad});
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

Schreibsperre::Schreibsperre(const QString& pfad)
    : ziel(pfad)
    , gesetzt(chattr(QStringLiteral("+i"), pfad))
{
}

Schreibsperre::~Schreibsperre()
{
    if (gesetzt)
        chattr(QStringLiteral("-i"), ziel);
}
