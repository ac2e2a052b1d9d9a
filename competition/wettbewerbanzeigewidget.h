#pragma once

#include <QWidget>

class QLabel;

// The output window's scoreboard page: header picture, the competition's
// name and subtitle, and below them the area in which one row per team is
// placed. It is transparent, so the window's black shows until a competition
// is drawn on it.
class WettbewerbAnzeigeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WettbewerbAnzeigeWidget(QWidget* parent = nullptr);

private:
    QLabel* headerLabel = nullptr;
    QLabel* titelLabel = nullptr;
    QLabel* untertitelLabel = nullptr;
    // The rows are placed here by absolute geometry, so there is no layout.
    QWidget* zeilenBereich = nullptr;
};
