#pragma once

#include <QObject>
#include <QString>

// The one shared record of the file on the output. It goes by file path, not
// by media object, so the same file is marked in every list that shows it,
// whether it came from the library, the file-system browser or a playlist.
class LiveMarkierung : public QObject
{
    Q_OBJECT

public:
    explicit LiveMarkierung(QObject* parent = nullptr);

    // Stores the trimmed path and signals when it changes what is live. A
    // path naming the live file in another spelling keeps the stored one and
    // signals nothing; an empty path clears the marker.
    void setzen(const QString& pfad);
    bool zeigtAuf(const QString& pfad) const;
    QString pfad() const { return livePfad; }

    // Whether both texts name the same file, judged by their normal forms
    // (trimmed, native separators as "/", no trailing "/"). Nothing else is
    // resolved: "." and "..", links and relative paths are compared as
    // written. Empty paths never name a file.
    static bool istGleicheDatei(const QString& a, const QString& b);

signals:
    void geaendert();

private:
    QString livePfad;   // trimmed; empty: nothing is live
};
