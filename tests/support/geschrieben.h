#pragma once

#include <QTest>

// For test helpers that return a value, where QVERIFY cannot stand: a write
// that prepares a test and fails is recorded as the test's failure (with the
// expression, file and line), so that no test runs on in data that is not
// there. A result is a switch (true: done) or a row id (below 0: failed).
inline void geschriebenPruefen(bool geschrieben, const char* ausdruck, const char* datei, int zeile)
{
    if (!geschrieben)
        QTest::qFail(ausdruck, datei, zeile);
}

inline void geschriebenPruefen(int id, const char* ausdruck, const char* datei, int zeile)
{
    geschriebenPruefen(id >= 0, ausdruck, datei, zeile);
}

#define GESCHRIEBEN(schreiben) geschriebenPruefen((schreiben), #schreiben, __FILE__, __LINE__)
