#include "database/sicherungsbefunde.h"

#include "app/dateitausch.h"
#include "app/eigenedatei.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// One line a backup: name, size, modification time in ms, status change
// time in ms, content hash in hex, state.
constexpr char trenner = '\t';
constexpr int felder = 6;
constexpr qint64 befundeHoechstBytes = 1024 * 1024;

QByteArray pruefsummeVon(const QString& pfad)
{
    QFile datei(pfad);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!datei.open(QIODevice::ReadOnly) || !hash.addData(&datei))
        return {};
    return hash.result().toHex();
}

QByteArray zustandWort(Sicherungskopie::Zustand zustand)
{
    return zustand == Sicherungskopie::Zustand::Heil ? QByteArrayLiteral("heil") : QByteArrayLiteral("leer");
}

} // namespace

Sicherungsbefunde::Sicherungsbefunde(const QString& ordner)
    : m_datei(QDir(ordner).filePath(QStringLiteral(".befunde")))
{
    // A file larger than the verdicts of a full folder could fill, a link
    // or another user's file is not ours: every backup is checked afresh.
    const EigeneDatei::Gelesen datei = EigeneDatei::lesen(m_datei, befundeHoechstBytes);
    if (datei.stand != EigeneDatei::Gelesen::Stand::Gelesen)
        return;
    // A damaged or foreign line only costs its backup a fresh check.
    for (const QByteArray& zeile : datei.inhalt.split('\n')) {
        const QList<QByteArray> teile = zeile.trimmed().split(trenner);
        if (teile.size() != felder)
            continue;
        Befund befund;
        bool zahlen = false;
        bool zeit = false;
        bool status = false;
        befund.groesse = teile.at(1).toLongLong(&zahlen);
        befund.geaendertMs = teile.at(2).toLongLong(&zeit);
        befund.statusMs = teile.at(3).toLongLong(&status);
        befund.pruefsumme = teile.at(4);
        if (!zahlen || !zeit || !status || befund.pruefsumme.isEmpty())
            continue;
        if (teile.at(5) == "heil")
            befund.zustand = Sicherungskopie::Zustand::Heil;
        else if (teile.at(5) == "leer")
            befund.zustand = Sicherungskopie::Zustand::Leer;
        else
            continue;
        m_gelesen.insert(QString::fromUtf8(teile.at(0)), befund);
    }
}

Sicherungskopie::Zustand Sicherungsbefunde::zustand(const QFileInfo& sicherung)
{
    const QString name = sicherung.fileName();
    const QString pfad = sicherung.absoluteFilePath();
    Befund jetzt;
    jetzt.groesse = sicherung.size();
    jetzt.geaendertMs = sicherung.lastModified().toMSecsSinceEpoch();
    jetzt.statusMs = sicherung.metadataChangeTime().toMSecsSinceEpoch();
    const auto gemerkt = m_gelesen.constFind(name);
    if (gemerkt != m_gelesen.constEnd() && gemerkt->groesse == jetzt.groesse
        && gemerkt->geaendertMs == jetzt.geaendertMs) {
        if (gemerkt->statusMs == jetzt.statusMs) {
            m_gefragt.insert(name, *gemerkt);
            return gemerkt->zustand;
        }
        // In doubt: the same bytes keep their verdict, under the new times.
        jetzt.pruefsumme = pruefsummeVon(pfad);
        if (!jetzt.pruefsumme.isEmpty() && jetzt.pruefsumme == gemerkt->pruefsumme) {
            jetzt.zustand = gemerkt->zustand;
            m_gefragt.insert(name, jetzt);
            return jetzt.zustand;
        }
    }
    jetzt.zustand = Sicherungskopie::zustand(pfad);
    // A damaged backup is set aside under another name, one not read just
    // now is judged again: nothing to remember of either.
    if (jetzt.zustand == Sicherungskopie::Zustand::Heil || jetzt.zustand == Sicherungskopie::Zustand::Leer) {
        if (jetzt.pruefsumme.isEmpty())
            jetzt.pruefsumme = pruefsummeVon(pfad);
        if (!jetzt.pruefsumme.isEmpty())
            m_gefragt.insert(name, jetzt);
    }
    return jetzt.zustand;
}

Sicherungskopie::Zustand Sicherungsbefunde::bekannt(const QFileInfo& sicherung)
{
    const QString name = sicherung.fileName();
    const auto gemerkt = m_gelesen.constFind(name);
    if (gemerkt == m_gelesen.constEnd())
        return Sicherungskopie::Zustand::Unbekannt;
    m_gefragt.insert(name, *gemerkt);
    if (gemerkt->groesse == sicherung.size()
        && gemerkt->geaendertMs == sicherung.lastModified().toMSecsSinceEpoch()
        && gemerkt->statusMs == sicherung.metadataChangeTime().toMSecsSinceEpoch())
        return gemerkt->zustand;
    return Sicherungskopie::Zustand::Unbekannt;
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
                  + QByteArray::number(it->geaendertMs) + trenner + QByteArray::number(it->statusMs) + trenner
                  + it->pruefsumme + trenner + zustandWort(it->zustand) + '\n';
    }
    // Losing this file only costs the next start its checks again. Replaced
    // in one step, never written through a link in its place.
    Dateitausch::dauerhaftSchreiben(m_datei, inhalt);
}
