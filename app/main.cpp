#include "database/database.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMessageBox>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumenvia"));
    QApplication::setOrganizationName(QStringLiteral("Lumenvia"));

    const QString datenordner = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(datenordner);

    Database datenbank(QDir(datenordner).filePath(QStringLiteral("vesperon.sqlite3")));
    QString fehler;
    if (!datenbank.oeffnen(&fehler)) {
        qCritical() << "Datenbank konnte nicht geoeffnet werden:" << fehler;
        if (qEnvironmentVariable("VESPERON_NO_GUI_ERRORS").isEmpty())
            QMessageBox::critical(nullptr, QStringLiteral("Lumenvia"),
                                  QStringLiteral("Datenbank konnte nicht geoeffnet werden:\n%1").arg(fehler));
        return 1;
    }

    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Lumenvia"));
    fenster.resize(1024, 700);
    fenster.show();
    return app.exec();
}
