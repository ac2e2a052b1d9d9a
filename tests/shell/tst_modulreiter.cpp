// The module symbols and the module tab bar.
#include "shell/modulsymbole.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

namespace {

// The most opaque pixel of a picture: there the stroke shows its colour.
QColor deckendsterPunkt(const QPixmap& pixmap)
{
    const QImage bild = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QColor bester(Qt::transparent);
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.alpha() > bester.alpha())
                bester = c;
        }
    }
    return bester;
}

bool nahe(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 6 && qAbs(a.green() - b.green()) <= 6 && qAbs(a.blue() - b.blue()) <= 6;
}

} // namespace

class TstModulreiter : public QObject
{
    Q_OBJECT

private slots:
    void init() { Modulsymbole::speicher().clear(); }

    void sechzehnZeichnungenInEinerFarbe()
    {
        const QList<QString> kennungen = Modulsymbole::alleKennungen();
        QCOMPARE(kennungen,
                 (QList<QString>{"durchsuchen", "bibliothek", "bibel", "goldenervers", "lieder", "vermeldungen",
                                 "livequelle", "wettbewerb", "kalender", "zeit", "allgemein", "anzeige", "tasten",
                                 "bauchbinde", "screenexport", "aufnahme"}));
        const QRegularExpression farbe(QStringLiteral("#[0-9A-Fa-f]{3,8}\\b|rgba?\\("));
        for (const QString& kennung : kennungen) {
            QFile datei(QStringLiteral(":/icons/module/%1.svg").arg(kennung));
            QVERIFY2(datei.open(QIODevice::ReadOnly), qPrintable(kennung));
            const QString svg = QString::fromUtf8(datei.readAll());
            QVERIFY2(svg.contains(QStringLiteral("viewBox=\"0 0 24 24\"")), qPrintable(kennung));
            QVERIFY(svg.contains(QStringLiteral("width=\"24\"")) && svg.contains(QStringLiteral("height=\"24\"")));
            QStringList farben;
            for (auto treffer = farbe.globalMatch(svg); treffer.hasNext();)
                farben << treffer.next().captured();
            farben.removeDuplicates();
            QCOMPARE(farben, QStringList{QStringLiteral("#5A5A5E")});
            // Every drawing gives a picture that shows something.
            const QPixmap bild = Modulsymbole::bild(kennung, QColor(QStringLiteral("#5A5A5E")), 24);
            QVERIFY2(!bild.isNull() && deckendsterPunkt(bild).alpha() > 128, qPrintable(kennung));
        }
    }

    void getoentUndGespeichert()
    {
        const QPixmap bild = Modulsymbole::bild(QStringLiteral("bibel"), QColor(QStringLiteral("#0A66C2")), 22);
        QCOMPARE(bild.size(), QSize(22, 22));
        QVERIFY(nahe(deckendsterPunkt(bild), QColor(QStringLiteral("#0A66C2"))));
        QCOMPARE(Modulsymbole::speicher().keys(), QList<QString>{QStringLiteral("bibel|#0a66c2|22")});

        // The same colour as another text or with another alpha: one entry.
        QColor halbdurchsichtig(10, 102, 194, 80);
        Modulsymbole::bild(QStringLiteral("bibel"), halbdurchsichtig, 22);
        Modulsymbole::bild(QStringLiteral("bibel"), QColor(QStringLiteral("#0a66c2")), 22);
        QCOMPARE(Modulsymbole::speicher().size(), 1);
        // The alpha takes no part in the tint either.
        QCOMPARE(deckendsterPunkt(Modulsymbole::bild(QStringLiteral("bibel"), halbdurchsichtig, 22)).alpha(),
                 deckendsterPunkt(bild).alpha());

        Modulsymbole::bild(QStringLiteral("bibel"), QColor(QStringLiteral("#0A66C2")), 18);
        QCOMPARE(Modulsymbole::speicher().size(), 2);
        QVERIFY(Modulsymbole::speicher().contains(QStringLiteral("bibel|#0a66c2|18")));
    }

    void ohneZeichnung()
    {
        QVERIFY(Modulsymbole::bild(QStringLiteral("bibel"), Qt::red, 0).isNull());
        QVERIFY(Modulsymbole::bild(QString(), Qt::red, 22).isNull());
        QVERIFY(Modulsymbole::speicher().isEmpty());

        QVERIFY(Modulsymbole::bild(QStringLiteral("gibtsnicht"), Qt::red, 22).isNull());
        QCOMPARE(Modulsymbole::speicher().size(), 1);
        QVERIFY(Modulsymbole::speicher().value(QStringLiteral("gibtsnicht|#ff0000|22")).isNull());
        QVERIFY(Modulsymbole::bild(QStringLiteral("gibtsnicht"), Qt::red, 22).isNull());
        QCOMPARE(Modulsymbole::speicher().size(), 1);
        QVERIFY(Modulsymbole::symbol(QStringLiteral("gibtsnicht"), Qt::red, 22).isNull());
    }

    void symbolMitAuswahlfarbe()
    {
        const QIcon icon = Modulsymbole::symbol(QStringLiteral("lieder"), Qt::black, 18, Qt::white);
        QVERIFY(!icon.isNull());
        QVERIFY(nahe(deckendsterPunkt(icon.pixmap(18, 18, QIcon::Normal)), Qt::black));
        QVERIFY(nahe(deckendsterPunkt(icon.pixmap(18, 18, QIcon::Selected)), Qt::white));
        QVERIFY(Modulsymbole::symbol(QStringLiteral("gibtsnicht"), Qt::black, 18, Qt::white).isNull());
        QVERIFY(!Modulsymbole::symbol(QStringLiteral("lieder"), Qt::black, 18).isNull());
    }
};

QTEST_MAIN(TstModulreiter)
#include "tst_modulreiter.moc"
