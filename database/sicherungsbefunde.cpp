#include "database/sicherungsbefunde.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// One line a backup: name, size, modification time in ms, state.
constexpr char trenner = '\t';

QByteArray zustandWort(Sicherungskopie::Zustand zustand)
{
    return zustand == Sicherungskopie::Zustand::Heil ? QByteArrayLiteral("heil") : QByteArrayLiteral("leer");
}

} // namespace

Sicherungsbefunde::Sicherungsbefunde(const QString& ordner)
    : m_datei(QDir(ordner).filePath(QStringLiteral(".befunde")))
{
    QFile datei(m_datei);
    if (!datei.open(QIODevice::ReadOnly))
        return;
    // A damaged or foreign line only costs its backup a fresh check.
    while (!datei.atEnd()) {
        const QList<QByteArray> teile = datei.readLine().trimmed().split(trenner);
        if (teile.size() != 4)
            continue;
        Befund befund;
        bool zahlen = false;
        bool zeit = false;
        befund.groesse = teile.at(1).toLongLong(&zahlen);
        befund.geaendertMs = teile.at(2).toLongLong(&zeit);
        if (!zahlen || !zeit)
            continue;
        if (teile.at(3) == "heil")
            befund.zustand = Sicherungskopie::Zustand::Heil;
        else if (teile.at(3) == "leer")
            befund.zustand = Sicherungskopie::Zustand::Leer;
        else
            continue;
        m_gelesen.insert(QString::fromUtf8(teile.at(0)), befund);
    }
}

Sicherungskopie::Zustand Sicherungsbefunde::zustand(const QFileInfo& sicherung)
{
    const QString name = sicherung.fileName();
    const qint64 groesse = sicherung.size();
    const qint64 geaendertMs = sicherung.lastModified().toMSecsSinceEpoch();
    const auto gemerkt = m_gelesen.constFind(name);
    if (gemerkt != m_gelesen.constEnd() && gemerkt->groesse == groesse && gemerkt->geaendertMs == geaendertMs) {
        m_gefragt.insert(name, *gemerkt);
        return gemerkt->zustand;
    }
    const Befund befund{groesse, geaendertMs, Sicherungskopie::zustand(sicherung.absoluteFilePath())};
    // A damaged backup is set aside under another name, one not read just
    // now is judged again: nothing to remember of either.
    if (befund.zustand == Sicherungskopie::Zustand::Heil || befund.zustand == Sicherungskopie::Zustand::Leer)
        m_gefragt.insert(name, befund);
    return befund.zustand;
}

void Sicherungsbefunde::speichern() const
{
    if (m_gefragt.isEmpty()) {
        QFile::remove(m_datei);
        return;
    }
    QByteArray inhalt;
    for (auto it = m_gefragt.constBegin(); it != m_gefragt.constEnd(); ++it) {
        inhalt += it.key().toUtf8() + trenner + QByteArray::number(it->groesse) + trenner
                  + QByteArray::number(it->geaendertMs) + trenner + zustandWort(it->zustand) + '\n';
    }
    // Losing this file only costs the next start its checks again.
    QSaveFile datei(m_datei);
    if (datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size() && datei.flush()) {
        datei.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        datei.commit();
    }
}
