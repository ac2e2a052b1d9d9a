#include "media/livemarkierung.h"

#include <QDir>

namespace {

// Windows and macOS file systems ignore letter case, so two spellings there
// name one file; on the other platforms the file system tells them apart and
// so does the marker, or a second file differing only in case would be marked
// as well.
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
constexpr Qt::CaseSensitivity dateinamenGross = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity dateinamenGross = Qt::CaseSensitive;
#endif

QString normalform(const QString& pfad)
{
    QString n = QDir::fromNativeSeparators(pfad.trimmed());
    while (n.size() > 1 && n.endsWith(QLatin1Char('/')))
        n.chop(1);
    return n;
}

} // namespace

LiveMarkierung::LiveMarkierung(QObject* parent)
    : QObject(parent)
{
}

bool LiveMarkierung::istGleicheDatei(const QString& a, const QString& b)
{
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty())
        return false;
    return QString::compare(normalform(a), normalform(b), dateinamenGross) == 0;
}

bool LiveMarkierung::zeigtAuf(const QString& pfad) const
{
    return istGleicheDatei(livePfad, pfad);
}

void LiveMarkierung::setzen(const QString& pfad)
{
    const QString neu = pfad.trimmed();
    if (istGleicheDatei(livePfad, neu))
        return;
    if (livePfad.isEmpty() && neu.isEmpty())
        return;
    livePfad = neu;
    emit geaendert();
}
