#include "app/sicherungsfolge.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

// Believed names before those from the future, each by its time.
std::pair<bool, QDateTime> rang(const QString& pfad, const QDateTime& jetzt)
{
    QDateTime zeit = Sicherungsfolge::namenszeit(pfad);
    if (!zeit.isValid())
        zeit = QFileInfo(pfad).lastModified();
    return {zeit <= jetzt, zeit};
}

} // namespace

QDateTime Sicherungsfolge::namenszeit(const QString& pfad)
{
    static const QRegularExpression muster(QStringLiteral("_(\\d{8}-\\d{6})(?:\\.sqlite3)?$"));
    const QRegularExpressionMatch treffer = muster.match(QFileInfo(pfad).fileName());
    if (!treffer.hasMatch())
        return {};
    return QDateTime::fromString(treffer.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
}

bool Sicherungsfolge::ausDerZukunft(const QString& pfad, const QDateTime& jetzt)
{
    const QDateTime zeit = namenszeit(pfad);
    return zeit.isValid() && zeit > jetzt;
}

bool Sicherungsfolge::frueher(const QString& a, const QString& b, const QDateTime& jetzt)
{
    return rang(a, jetzt) < rang(b, jetzt);
}

QStringList Sicherungsfolge::neuesteZuerst(QStringList pfade, const QDateTime& jetzt)
{
    // Ties (two names of one time in different forms) keep their order.
    std::stable_sort(pfade.begin(), pfade.end(),
                     [&jetzt](const QString& a, const QString& b) { return frueher(b, a, jetzt); });
    return pfade;
}
