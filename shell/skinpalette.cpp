#include "shell/skin.h"

QPalette SkinManager::palette(const Skin& skin)
{
    // The two-colour constructor derives Light, Midlight, Dark, Mid and Shadow,
    // which the style sheet never names but some styles still paint with.
    QPalette palette(skin.farbe(QStringLiteral("flaeche_popup")), skin.farbe(QStringLiteral("fenster")));

    const QList<QPair<QPalette::ColorRole, const char*>> rollen = {
        {QPalette::Window, "fenster"},
        {QPalette::WindowText, "text"},
        {QPalette::Base, "flaeche_popup"},
        {QPalette::AlternateBase, "flaeche_deaktiviert"},
        {QPalette::Text, "text"},
        {QPalette::Button, "flaeche_popup"},
        {QPalette::ButtonText, "text"},
        {QPalette::Highlight, "akzent"},
        {QPalette::HighlightedText, "akzent_text"},
        {QPalette::PlaceholderText, "text_hinweis"},
        {QPalette::ToolTipBase, "flaeche_popup"},
        {QPalette::ToolTipText, "text"},
        {QPalette::Link, "akzent"},
        {QPalette::BrightText, "aktion_text"},
    };
    // setBrush without a group sets every colour group, so no loop over the
    // roles or groups is needed (their number differs between Qt versions).
    for (const auto& rolle : rollen)
        palette.setBrush(rolle.first, QBrush(skin.farbe(QString::fromLatin1(rolle.second))));

    const QColor deaktiviert = skin.farbe(QStringLiteral("text_deaktiviert"));
    for (QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setBrush(QPalette::Disabled, rolle, QBrush(deaktiviert));
    return palette;
}
