// Build helper: packs one set folder into a design-set package with the
// program's own writer, so the shipped examples are exactly what it reads.
#include "design/designsets.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() != 3) {
        QTextStream(stderr) << "usage: lumenvia_designsetpacker <set folder> <package file>\n";
        return 2;
    }
    QString fehler;
    if (!Designsets::paketSchreiben(argumente.at(1), argumente.at(2), &fehler)) {
        QTextStream(stderr) << fehler << '\n';
        return 1;
    }
    return 0;
}
