/*
 * Answers with the system clock unless a replacement source is set.
 */
#include "app/wanduhr.h"

namespace {

std::function<QDateTime()>& ersatzquelle()
{
    // Built empty on first use, whatever the static initialisation order.
    static std::function<QDateTime()> quelle;
    return quelle;
}

} // namespace

QDateTime Wanduhr::jetzt()
{
    const std::function<QDateTime()>& quelle = ersatzquelle();
    return quelle ? quelle() : QDateTime::currentDateTime();
}

void Wanduhr::quelleSetzen(std::function<QDateTime()> quelle)
{
    ersatzquelle() = std::move(quelle);
}
