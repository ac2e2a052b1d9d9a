#pragma once

#include <QColor>
#include <QStyledItemDelegate>

#include <functional>

class LiveMarkierung;

// Draws the rows of a list as usual and marks the live one with a frame in
// the marker colour and, where the row has room, a round on-air badge at its
// top right. A frame rather than a background, because a row can be selected
// and live at once.
class LiveMarkierungDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Gives the file path of a row; empty when the row has no file.
    using PfadFunktion = std::function<QString(const QModelIndex&)>;

    explicit LiveMarkierungDelegate(PfadFunktion pfadFuerIndex, QObject* parent = nullptr);

    // The shared marker, not owned; may be none. The caller repaints.
    void markierungSetzen(const LiveMarkierung* markierung);
    // An invalid colour keeps the previous one.
    void farbeSetzen(const QColor& farbe);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const LiveMarkierung* markierung = nullptr;
    PfadFunktion pfadFuerIndex;
    QColor farbe{QStringLiteral("#D93900")};
};
