#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// One font role: which family a kind of text uses, in which weights and with
// which letter spacing. Empty `familie` means the platform's default font.
struct DesignsetSchriftrolle
{
    QString familie;
    int gewicht = 400;
    int gewichtBetont = 700;
    double sperrung = 0.0;   // letter spacing in em (multiples of the pixel size)
    bool versalien = false;  // set in capitals
    bool kursiv = false;
};

// One font file of a set. `datei` is relative to the set folder in a
// `Designset` and absolute in a resolved style.
struct DesignsetSchriftdatei
{
    QString familie;
    int gewichtVon = 400;
    int gewichtBis = 400;    // a variable font covers a range
    bool kursiv = false;
    QString datei;
};

// One mood (colour variant) of a set.
struct DesignsetStimmung
{
    // Colour role key ("grund", "text", ...) to a colour reference: a literal
    // "#RRGGBB" or a palette key; resolved only when the set is resolved.
    QMap<QString, QString> farben;
    // Key of the mood's logo; empty lets the lightness of the ground choose.
    QString logo;
};

// A design set as read from its "designmap.json". An empty `id` means that
// there is no set and marks every failed read.
struct Designset
{
    QString id;
    QString name;
    int version = 1;
    QString herkunft;
    QString ordner;                             // folder read from; relative paths hang off it
    QMap<QString, QString> farben;              // palette, values "#RRGGBB" in upper case
    QMap<QString, DesignsetStimmung> stimmungen;
    QList<DesignsetSchriftdatei> schriftdateien;
    QMap<QString, DesignsetSchriftrolle> rollen; // "text", "titel", "zahl", "einheit" [, "datumZeit"]
    QMap<QString, QString> logos;               // logo key to relative file path
    double masseRand = 0.1;
    double masseRadius = 0.02;
    double masseLinie = 2.0;
    double masseMindestschrift = 0.028;
    QString schatten = QStringLiteral("keine");
    QMap<QString, QString> warnung;             // per mood key; the empty key applies to all
    QStringList medaillen;                      // gold, silver, bronze
    QStringList medaillenText;
    QString fortschritt = QStringLiteral("ring");
    QString akzentform = QStringLiteral("balken");
};

// One hint on how well a style suits a projector. The hints prevent nothing.
struct DesignsetBefund
{
    bool kritisch = false;
    QString text;
};
