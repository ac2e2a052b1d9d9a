#pragma once

#include <QPushButton>

// A push button whose caption breaks into lines at its blanks where the row
// gives it less than the caption's width, instead of losing its end: the
// common buttons and the competition's buttons stay whole in every language
// on a laptop screen. On one line where there is room, as every button.
class UmbrechenderKnopf : public QPushButton
{
    Q_OBJECT

public:
    explicit UmbrechenderKnopf(const QString& text, QWidget* parent = nullptr);
    explicit UmbrechenderKnopf(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override;
    int heightForWidth(int breite) const override;
    // As narrow as its widest word.
    QSize minimumSizeHint() const override;

    // The caption in the lines it is painted in at a width.
    QString zeilenBei(int breite) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the button takes beside its caption: margins, padding, icon.
    int randbreite() const;
};
