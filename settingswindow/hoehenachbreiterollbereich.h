#pragma once

#include <QScrollArea>

// The scroll area around a settings page. A page of word-wrapped hints needs
// more height the narrower it gets; a plain scroll area would clip the text
// instead of scrolling. This one raises the page's minimum height to what its
// layout needs at the current width.
class HoeheNachBreiteRollbereich : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

protected:
    bool event(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void hoeheAnpassen();

    bool filterInstalliert = false;
};
