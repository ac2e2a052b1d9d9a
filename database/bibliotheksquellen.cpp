#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

bool istLaufwerk(const QString& pfad)
{
    return pfad.size() >= 2 && pfad.at(1) == QLatin1Char(':') && pfad.at(0).isLetter()
           && pfad.at(0).unicode() < 128;
}

// The clean form of a folder path, by the same rule on every platform: the
// folders are usually entered on Windows, but a list written there must
// compare the same wherever it is read. Backslashes count as separators,
// repeated separators collapse, "." parts go and ".." removes the part
// before it; no trailing separator stays, except on a root ("/", "C:/") and
// in the leading "//" of a network path.
QString pfadSauber(QString pfad)
{
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));

    QString wurzel;
    if (pfad.startsWith(QLatin1String("//")))
        wurzel = QStringLiteral("//");
    else if (istLaufwerk(pfad))
        wurzel = pfad.size() > 2 && pfad.at(2) == QLatin1Char('/') ? pfad.left(3) : pfad.left(2);
    else if (pfad.startsWith(QLatin1Char('/')))
        wurzel = QStringLiteral("/");
    // Above an absolute root there is nothing to go up to; a relative path
    // keeps its leading "..".
    const bool absolut = wurzel.endsWith(QLatin1Char('/'));

    QStringList teile;
    const QStringList roh = pfad.mid(wurzel.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& teil : roh) {
        if (teil == QLatin1String("."))
            continue;
        if (teil == QLatin1String("..")) {
            if (!teile.isEmpty() && teile.constLast() != QLatin1String(".."))
                teile.removeLast();
            else if (!absolut)
                teile.append(teil);
            continue;
        }
        teile.append(teil);
    }
    const QString sauber = wurzel + teile.join(QLatin1Char('/'));
    return sauber.isEmpty() ? QStringLiteral(".") : sauber;
}

} // namespace

QList<BibliotheksQuelle> Database::bibliotheksQuellen(QString* fehler)
{
    QList<BibliotheksQuelle> quellen;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, pfad, aktiv FROM bibliothek_quelle ORDER BY pfad"));
    if (!ausfuehren(q, fehler))
        return quellen;
    while (q.next()) {
        BibliotheksQuelle quelle;
        quelle.id = q.value(0).toInt();
        quelle.pfad = q.value(1).toString();
        quelle.aktiv = q.value(2).toInt() != 0;
        quellen.append(quelle);
    }
    return quellen;
}

int Database::bibliotheksQuelleHinzufuegen(const QString& pfad, QString* fehler)
{
    const QString getrimmt = pfad.trimmed();
    if (getrimmt.isEmpty()) {
        fehlerSetzen(fehler, QStringLiteral("Leerer Pfad."));
        return -1;
    }

    // A folder already watched is not added twice, however its path was
    // written; letter case still counts, as the folders may live on a
    // case-sensitive drive.
    const QString sauber = pfadSauber(getrimmt);
    for (const BibliotheksQuelle& quelle : bibliotheksQuellen()) {
        if (pfadSauber(quelle.pfad) == sauber)
            return quelle.id;
    }

    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO bibliothek_quelle (pfad, aktiv) VALUES (:pfad, 1)"));
    q.bindValue(QStringLiteral(":pfad"), getrimmt);
    if (!ausfuehren(q, fehler))
        return -1;
    return q.lastInsertId().toInt();
}

bool Database::bibliotheksQuelleEntfernen(int id, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM bibliothek_quelle WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

bool Database::bibliotheksQuelleAktivSetzen(int id, bool aktiv, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE bibliothek_quelle SET aktiv = :aktiv WHERE id = :id"));
    q.bindValue(QStringLiteral(":aktiv"), aktiv ? 1 : 0);
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}
