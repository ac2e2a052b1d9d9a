#pragma once

#include <QString>

namespace Sqlbezeichner {

// A name of a table, column or index as an SQL identifier, quoted so that
// any name the file holds reads as that name.
inline QString bezeichner(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

} // namespace Sqlbezeichner
