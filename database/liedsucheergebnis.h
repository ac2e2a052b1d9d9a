#pragma once

#include <QString>

// One song found by the full-text search over all songbooks.
struct LiedSucheErgebnis
{
    int liederbuchId = -1;
    QString liederbuchTitel;
    int liedId = -1;
    QString liedTitel;
    int nummer = -1;       // -1: none
    QString abschnittText; // one matching section; empty when only title or number matched
};
