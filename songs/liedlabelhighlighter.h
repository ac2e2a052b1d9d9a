#pragma once

#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

// Colours verse and refrain label lines of a song text while it is typed, in
// fixed colours that do not follow the skin. Other labels stay plain.
class LiedLabelHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit LiedLabelHighlighter(QTextDocument* dokument);

protected:
    void highlightBlock(const QString& zeile) override;

private:
    QRegularExpression versMuster;
    QRegularExpression refrainMuster;
    QTextCharFormat versFormat;
    QTextCharFormat refrainFormat;
};
