#pragma once

#include "calendar/icaltermin.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The result of reading one calendar file. When `gueltig` is false only
// `fehler` is set; a rejected file never yields part of its events.
struct IcalDatei
{
    bool gueltig = false;
    QString fehler;
    QList<IcalTermin> termine;          // complete, not cancelled, in file order
    QList<IcalTermin> abgesagteTermine; // complete and cancelled, in file order
    QString quelle;                     // never empty when the file was accepted
    QString kalenderName;               // X-WR-CALNAME, else PRODID; may be empty
    bool quelleAusDatei = false;        // `quelle` came from X-EXPORT-QUELLE, not derived
    QDateTime stichtag;                 // the export's cut-off, local; invalid when absent
    QString umfang;                     // the export's scope, not interpreted
    QStringList uebersprungen;          // one message per skipped event, in file order
    // Titles of the events in `termine` that carry a repetition rule (RRULE,
    // RDATE, EXDATE): each is read as its first appointment only.
    QStringList mitWiederholung;
    // Bytes that are no valid UTF-8 were read as replacement characters
    // ("�"): the operator is told to check the texts.
    bool ungueltigeZeichen = false;
};
