#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTest>
#include <QTranslator>

// The program's catalogue of an interface language for the time of a test;
// German, the source language, needs none.
class Sprachkatalog
{
public:
    explicit Sprachkatalog(const QString& code)
    {
        if (code == QLatin1String("de"))
            return;
        QVERIFY(uebersetzer.load(QStringLiteral(":/translations/vesperon_%1.qm").arg(code)));
        QVERIFY(QCoreApplication::installTranslator(&uebersetzer));
        installiert = true;
    }
    ~Sprachkatalog()
    {
        if (installiert)
            QCoreApplication::removeTranslator(&uebersetzer);
    }
    Sprachkatalog(const Sprachkatalog&) = delete;
    Sprachkatalog& operator=(const Sprachkatalog&) = delete;

private:
    QTranslator uebersetzer;
    bool installiert = false;
};
