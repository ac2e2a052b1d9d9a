#pragma once

#include <QCheckBox>

// A check box whose caption breaks into lines where its column is narrower
// than the caption, instead of losing its end: a long switch in a narrow
// column (the playlist's automatic playback) stays whole in every language.
// On one line where there is room, as every check box.
class UmbrechenderSchalter : public QCheckBox
{
    Q_OBJECT

public:
    explicit UmbrechenderSchalter(const QString& text, QWidget* parent = nullptr);

    bool hasHeightForWidth() const override;
    int heightForWidth(int breite) const override;
    // As narrow as its widest word beside the box.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The room beside the box for the caption, at the given width.
    int textbreiteBei(int breite) const;
    // What the box, its spacing and margins take beside the caption.
    int randbreite() const;
};
