#pragma once

// Texts that are translated at run time but that lupdate cannot find where
// they are used. They are listed here only so that the catalogues carry them;
// nothing includes this file.

#include <QtGlobal>

// Names and descriptions of the built-in skins: they come from the skin
// resources (resources/skins/*.json) and SkinManager translates them under its
// own context.
[[maybe_unused]] static const char* const skintexte[] = {
    QT_TRANSLATE_NOOP("SkinManager", "Hell"),
    QT_TRANSLATE_NOOP("SkinManager", "Hell und sachlich - das gewohnte Erscheinungsbild für helle Räume."),
    QT_TRANSLATE_NOOP("SkinManager", "Dunkel"),
    QT_TRANSLATE_NOOP("SkinManager", "Dunkel und ruhig - für abgedunkelte Räume und lange Abende."),
    QT_TRANSLATE_NOOP("SkinManager", "Graphit"),
    QT_TRANSLATE_NOOP("SkinManager", "Fast schwarz mit klaren, hellen Kanten und abgesetzten Karten."),
    QT_TRANSLATE_NOOP("SkinManager", "Studio"),
    QT_TRANSLATE_NOOP("SkinManager", "Dunkles Pult mit Bernstein-Akzent, wie ein Regiepult."),
    QT_TRANSLATE_NOOP("SkinManager", "Kreide"),
    QT_TRANSLATE_NOOP("SkinManager", "Warmes, helles Papier mit dunklen, runden Schaltflächen."),
    QT_TRANSLATE_NOOP("SkinManager", "Glas"),
    QT_TRANSLATE_NOOP("SkinManager", "Helle, halbdurchsichtige Flächen über einem blaugrauen Verlauf."),
};
