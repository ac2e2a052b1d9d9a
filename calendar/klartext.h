#pragma once

#include "shell/meldungstitel.h"

#include <QMessageBox>
#include <QString>
#include <QTextDocument>

// Texts of the calendar tab that carry words from calendar files (sources,
// categories, titles) or the database's messages must show literally, also
// when they look like markup.
namespace klartext {

// A tool tip shows as written: a text Qt would take for rich text is escaped
// and handed over as rich text; any other text stays as it is.
inline QString tooltip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.toHtmlEscaped());
}

// A modal box with an OK button whose text is never read as markup.
inline void meldung(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text)
{
    QMessageBox box(symbol, titel, text, QMessageBox::Ok, eltern);
    box.setTextFormat(Qt::PlainText);
    Meldungstitel::einpassen(&box);
    box.exec();
}

// A modal Yes/No question with No as the default; true only for Yes.
inline bool frage(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text)
{
    QMessageBox box(symbol, titel, text, QMessageBox::Yes | QMessageBox::No, eltern);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace klartext
