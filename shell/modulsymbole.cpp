/*
 * Draws module symbols from SVG resources in a requested colour and size and keeps the pixmaps
 * until the program ends. Both icon builders go through the one drawing method, which asks a
 * shared hash first and reads and tints the resource only on a miss. A null pixmap means there is
 * no picture, and the builders turn it into a null icon.
 */
#include "shell/modulsymbole.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The one colour the drawings are made in; tinting replaces it.
const QString zeichenfarbe = QStringLiteral("#5A5A5E");

} // namespace

QPixmap Modulsymbole::bild(const QString& kennung, const QColor& farbe, int groesse)
{
    if (kennung.isEmpty() || groesse < 1)
        return QPixmap();
    // The #rrggbb name in key and tint alike: colours given as different
    // texts or with another alpha share one entry.
    const QString farbname = farbe.name();
    // For example "lieder|#0a66c2|24": name() writes lower-case hex and drops the alpha.
    const QString schluessel = QStringLiteral("%1|%2|%3").arg(kennung, farbname, QString::number(groesse));
    QHash<QString, QPixmap>& ablage = speicher();
    const auto gefunden = ablage.constFind(schluessel);
    if (gefunden != ablage.constEnd())
        return gefunden.value();

    QFile datei(QStringLiteral(":/icons/module/%1.svg").arg(kennung));
    if (!datei.open(QIODevice::ReadOnly)) {
        // Failures are kept too, so a key without a resource is tried once per colour and size.
        ablage.insert(schluessel, QPixmap());
        return QPixmap();
    }
    QString svg = QString::fromUtf8(datei.readAll());
    // A case-sensitive text replacement: a drawing that spells the colour "#5a5a5e" would stay
    // untinted.
    svg.replace(zeichenfarbe, farbname);
    QSvgRenderer zeichner(svg.toUtf8());

    QPixmap pixmap(groesse, groesse);
    // A new pixmap's contents are undefined until filled.
    pixmap.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is shared with the hash.
        QPainter maler(&pixmap);
        maler.setRenderHint(QPainter::Antialiasing);
        zeichner.render(&maler, QRectF(0, 0, groesse, groesse));
    }
    ablage.insert(schluessel, pixmap);
    return pixmap;
}

QIcon Modulsymbole::symbol(const QString& kennung, const QColor& farbe, int groesse, const QColor& auswahlFarbe)
{
    const QPixmap normal = bild(kennung, farbe, groesse);
    if (normal.isNull())
        return QIcon();
    QIcon icon(normal);
    const QPixmap ausgewaehlt = bild(kennung, auswahlFarbe, groesse);
    if (!ausgewaehlt.isNull())
        icon.addPixmap(ausgewaehlt, QIcon::Selected, QIcon::Off);
    return icon;
}

QIcon Modulsymbole::symbol(const QString& kennung, const QColor& farbe, int groesse)
{
    const QPixmap normal = bild(kennung, farbe, groesse);
    return normal.isNull() ? QIcon() : QIcon(normal);
}

// Kept by hand; bild() does not check keys against it.
QList<QString> Modulsymbole::alleKennungen()
{
    return {QStringLiteral("durchsuchen"),  QStringLiteral("bibliothek"),   QStringLiteral("bibel"),
            QStringLiteral("goldenervers"), QStringLiteral("lieder"),       QStringLiteral("vermeldungen"),
            QStringLiteral("livequelle"),   QStringLiteral("wettbewerb"),   QStringLiteral("kalender"),
            QStringLiteral("zeit"),         QStringLiteral("allgemein"),    QStringLiteral("anzeige"),
            QStringLiteral("tasten"),       QStringLiteral("bauchbinde"),   QStringLiteral("screenexport"),
            QStringLiteral("aufnahme")};
}

QHash<QString, QPixmap>& Modulsymbole::speicher()
{
    static QHash<QString, QPixmap> ablage;
    return ablage;
}
