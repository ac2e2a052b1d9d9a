#pragma once

// What the Bible import tests share: the real Zefania files, an independent
// reading of their verses, small files written on the spot, and a catcher for
// the lines the import writes to the message log.

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtGlobal>

#include <array>

namespace zefaniatest {

// The real file's path, or nothing when the test data are absent.
inline QString echteDatei(const QString& name)
{
    const QString ordner = qEnvironmentVariable("LUMENVIA_TESTDATEN");
    const QString pfad = QDir(ordner).filePath(QStringLiteral("zefania/") + name);
    return !ordner.isEmpty() && QFile::exists(pfad) ? pfad : QString();
}

using Stelle = std::array<int, 3>;

struct Gelesen
{
    QHash<QString, QString> texte;  // "b:c:v" -> text as the file gives it
    QStringList alle;               // every non-empty verse text
};

inline QString schluessel(int b, int c, int v) { return QStringLiteral("%1:%2:%3").arg(b).arg(c).arg(v); }

// Reads every VERS the plain way: all character data below it except inside
// NOTE and XREF, BR as a blank, whitespace simplified, a leading "(K:V)" cut.
inline Gelesen lesen(const QString& pfad)
{
    Gelesen g;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return g;
    QXmlStreamReader x(&f);
    int b = 0, c = 0, v = 0;
    int versTiefe = 0;   // > 0 inside a VERS
    int weglassen = 0;   // > 0 inside a NOTE or XREF
    QString text;
    static const QRegularExpression praefix(QStringLiteral("^\\(\\d+:\\d+\\)\\s*"));
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (versTiefe > 0) {
                ++versTiefe;
                if (weglassen > 0 || x.name() == u"NOTE" || x.name() == u"XREF")
                    ++weglassen;
                else if (x.name() == u"BR")
                    text += QLatin1Char(' ');
            } else if (x.name() == u"BIBLEBOOK") {
                b = x.attributes().value(QLatin1StringView("bnumber")).toInt();
            } else if (x.name() == u"CHAPTER") {
                c = x.attributes().value(QLatin1StringView("cnumber")).toInt();
            } else if (x.name() == u"VERS") {
                v = x.attributes().value(QLatin1StringView("vnumber")).toInt();
                versTiefe = 1;
                text.clear();
            }
        } else if (x.isEndElement() && versTiefe > 0) {
            if (weglassen > 0)
                --weglassen;
            if (--versTiefe == 0) {
                QString t = text.simplified();
                t.remove(praefix);
                t = t.trimmed();
                if (!t.isEmpty()) {
                    g.texte.insert(schluessel(b, c, v), t);
                    g.alle.append(t);
                }
            }
        } else if (x.isCharacters() && versTiefe > 0 && weglassen == 0) {
            text += x.text();
        }
    }
    return g;
}

inline qsizetype woerter(const QStringList& texte)
{
    qsizetype n = 0;
    for (const QString& t : texte)
        n += t.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    return n;
}

// Message-log lines written while the object lives.
class Meldungsfaenger
{
public:
    Meldungsfaenger()
    {
        aktiv = this;
        vorher = qInstallMessageHandler(&Meldungsfaenger::fangen);
    }
    ~Meldungsfaenger()
    {
        qInstallMessageHandler(vorher);
        aktiv = nullptr;
    }
    QStringList info;
    QStringList warnungen;

    QStringList bibelimport(const QStringList& zeilen) const
    {
        return zeilen.filter(QRegularExpression(QStringLiteral("^Bibelimport: ")));
    }

private:
    static void fangen(QtMsgType art, const QMessageLogContext&, const QString& text)
    {
        if (!aktiv)
            return;
        if (art == QtInfoMsg)
            aktiv->info << text;
        else if (art == QtWarningMsg)
            aktiv->warnungen << text;
    }
    static inline Meldungsfaenger* aktiv = nullptr;
    QtMessageHandler vorher = nullptr;
};

} // namespace zefaniatest
