#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Takes the place of the platform's file manager: install it with
// QDesktopServices::setUrlHandler(scheme, &faenger, "oeffnen") and read the
// addresses handed over for opening.
class UrlFaenger : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void oeffnen(const QUrl& url) { urls << url; }
};
