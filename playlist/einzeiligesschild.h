#pragma once

#include <QLabel>
#include <QString>

// A caption of one line that never asks for more room than its column gives
// it: a text that does not fit is drawn shortened in its middle with "…", so
// that its start and its end (a section, a duration) stay readable, and the
// whole text is its tool tip. Its height is that of one line whatever the
// text, so the widgets below it never move with it.
//
// `text()` stays the whole text; only what is painted is shortened.
class EinzeiligesSchild : public QLabel
{
    Q_OBJECT

public:
    explicit EinzeiligesSchild(const QString& text, QWidget* parent = nullptr);

    // Sets the whole text and the tool tip that goes with it.
    void textSetzen(const QString& text);
    // What is painted at the present width.
    QString angezeigterText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void tooltipAnpassen();
};
