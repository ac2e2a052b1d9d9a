#pragma once

#include <QList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

// A record of settings read and written whole: which member holds which
// column of the settings table.
template <typename Satz>
struct EinstellungsFeld
{
    const char* spalte;
    std::function<QVariant(const Satz&)> holen;
    std::function<void(Satz&, const QVariant&)> setzen;
};

template <typename Satz, typename T>
EinstellungsFeld<Satz> einstellungsFeld(const char* spalte, T Satz::*glied)
{
    return {spalte, [glied](const Satz& satz) { return QVariant::fromValue(satz.*glied); },
            [glied](Satz& satz, const QVariant& wert) { satz.*glied = wert.value<T>(); }};
}

template <typename Satz>
QList<const char*> einstellungsSpalten(const QList<EinstellungsFeld<Satz>>& felder)
{
    QList<const char*> spalten;
    for (const auto& feld : felder)
        spalten << feld.spalte;
    return spalten;
}

// The record from the values read; without values it keeps its defaults.
template <typename Satz>
Satz einstellungsSatz(const QList<EinstellungsFeld<Satz>>& felder, const std::optional<QVariantList>& werte)
{
    Satz satz;
    for (qsizetype i = 0; werte && i < felder.size(); ++i)
        felder.at(i).setzen(satz, werte->at(i));
    return satz;
}

template <typename Satz>
QList<std::pair<const char*, QVariant>> einstellungsWerte(const QList<EinstellungsFeld<Satz>>& felder, const Satz& satz)
{
    QList<std::pair<const char*, QVariant>> werte;
    for (const auto& feld : felder)
        werte.append({feld.spalte, feld.holen(satz)});
    return werte;
}
