#pragma once

// A stand-in for the output window in the playback engine's tests: it draws
// nothing and records what the engine asks of it. Its display time runs on a
// timer named like the window's, its pages of a document are those of the
// real PDF file, and the colour in the middle of what it shows is the colour
// of the picture file or document page it was given.

#include "app/monotonuhr.h"
#include "output/ausgabemeldungen.h"
#include "output/projektorzustand.h"
#include "output/wiedergabeausgabe.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPdfDocument>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace Wiedergabetest {

class Ausgabeattrappe : public QObject, public Wiedergabeausgabe
{
public:
    // What a live source was asked with.
    struct LiveQuelle
    {
        QString geraeteId;
        bool tonAktiv = false;
        QString anzeigeName;
    };

    Ausgabeattrappe()
    {
        zeit = new QTimer(this);
        zeit->setObjectName(QStringLiteral("standbildTimer"));
        zeit->setSingleShot(true);
        QObject::connect(zeit, &QTimer::timeout, this, [this] { zeitAbgelaufen(); });
    }

    // Every display time runs `faktor` times faster (1 = as given).
    static void zeitrafferSetzen(int faktor) { raffer() = qMax(1, faktor); }

    // --- What the engine uses -------------------------------------------
    Ausgabemeldungen* meldungen() override { return &berichte; }
    const Projektorzustand& projektor() const override { return stand; }

    void medienobjektAnzeigen(const MediaObject& obj, double sekunden, Wiedergabeherkunft herkunft) override
    {
        inhaltBeginnen(QStringLiteral("medienobjektAnzeigen"), QStringLiteral("inhaltsLabel"));
        letzteHerkunft = herkunft;
        letztesMedium = obj;
        if (obj.medientyp == Medientyp::Standbild)
            bildDatei = obj.dateipfad;
        if (obj.medientyp == Medientyp::Dokument) {
            pdf.load(obj.dateipfad);
            stand.dokumentZeigen(obj.dateipfad, obj.dateipfad, pdf.pageCount());
            if (stand.dokumentAktiv())
                emit berichte.dokumentSeiteGewechselt(0);
        }
        const qint64 ms = dauerStarten(sekunden);
        if (obj.medientyp == Medientyp::Standbild || obj.medientyp == Medientyp::Dokument)
            stand.seitenDauerSetzen(ms);
        if (obj.medientyp == Medientyp::Audio)
            tonAbspielen(ms);
    }
    void standbildVorbereiten(const QString& pfad) override { vorbereitet << pfad; }
    void dokumentVorbereiten(const QString& datei, const QString& konvertiert) override
    {
        vorbereitet << datei;
        konvertiertVorbereitet << konvertiert;
    }
    void versVorbereiten(const QList<VersAnzeige>& bloecke) override
    {
        vorbereitet << QStringLiteral("vers:") + bloecke.value(0).verse.value(0).text;
    }
    void liedVorbereiten(const LiedAbschnittAnzeige& anzeige) override
    {
        vorbereitet << QStringLiteral("lied:") + anzeige.text;
    }
    void versAnzeigen(const QList<VersAnzeige>& bloecke, double sekunden) override
    {
        inhaltBeginnen(QStringLiteral("versAnzeigen"), QStringLiteral("versSeite"));
        verse = bloecke;
        dauerStarten(sekunden);
    }
    void liedAnzeigen(const LiedAbschnittAnzeige& anzeige, double sekunden) override
    {
        inhaltBeginnen(QStringLiteral("liedAnzeigen"), QStringLiteral("liedSeite"));
        text = anzeige.text;
        dauerStarten(sekunden);
    }
    void vermeldungAnzeigen(const QString& vermeldung, double sekunden, const QString& titel) override
    {
        inhaltBeginnen(QStringLiteral("vermeldungAnzeigen"), QStringLiteral("vermeldungSeite"));
        text = vermeldung;
        vermeldungTitel = titel;
        dauerStarten(sekunden);
    }
    void kalenderEventAnzeigen(const KalenderEreignisInfo&, double sekunden) override
    {
        inhaltBeginnen(QStringLiteral("kalenderEventAnzeigen"), QStringLiteral("kalenderSeite"));
        dauerStarten(sekunden);
    }
    void kalenderUebersichtAnzeigen(const QList<KalenderEreignisInfo>&, double sekunden) override
    {
        inhaltBeginnen(QStringLiteral("kalenderUebersichtAnzeigen"), QStringLiteral("kalenderSeite"));
        dauerStarten(sekunden);
    }
    void liveQuelleAnzeigen(const QString& geraeteId, bool tonAktiv, const QString& anzeigeName) override
    {
        inhaltBeginnen(QStringLiteral("liveQuelleAnzeigen"), QStringLiteral("videoSeite"));
        liveQuelle = {geraeteId, tonAktiv, anzeigeName};
    }
    void anzeigedauerSetzen(double sekunden) override
    {
        aufrufe << QStringLiteral("anzeigedauerSetzen");
        zeit->stop();
        restMs = 0;
        dauerStarten(sekunden);
    }
    void wiedergabeStoppen() override
    {
        inhaltBeginnen(QStringLiteral("wiedergabeStoppen"), QStringLiteral("inhaltsLabel"));
    }
    void wiedergabePausieren() override
    {
        aufrufe << QStringLiteral("wiedergabePausieren");
        if (!zeit->isActive())
            return;
        restMs = qMax<qint64>(1, zeit->interval() - (Monotonuhr::jetztMs() - beginnMs));
        zeit->stop();
    }
    void wiedergabeFortsetzen() override
    {
        aufrufe << QStringLiteral("wiedergabeFortsetzen");
        if (restMs < 1)
            return;
        beginnMs = Monotonuhr::jetztMs();
        zeit->start(static_cast<int>(restMs));
        restMs = 0;
    }
    void lautstaerkeSetzen(int prozent) override { pegel = qBound(0, prozent, 100); }
    int lautstaerke() const override { return pegel; }
    void dokumentNaechsteSeite() override { blaettern(1); }
    void dokumentVorherigeSeite() override { blaettern(-1); }
    QPixmap dokumentSeitenbild() const override { return QPixmap(); }

    // --- What the control window would do ---------------------------------
    // The standard state (going live), and clearing the picture.
    void standardzustandAnzeigen() { wiedergabeStoppen(); }
    void leeren() { inhaltBeginnen(QStringLiteral("leeren"), QStringLiteral("inhaltsLabel")); }

    // --- What the checks read ---------------------------------------------
    // The page the real window would show now.
    QString seite() const { return seitenName; }
    int dokumentSeiteAngezeigt() const { return stand.dokumentSeite(); }
    bool istPausiert() const { return restMs > 0; }
    // The colour in the middle of the picture or document page shown;
    // invalid while neither is.
    QColor mittelpunkt() const
    {
        QImage bild;
        if (stand.dokumentAktiv())
            bild = pdf.render(stand.dokumentSeite(), QSize(40, 56));
        else if (!bildDatei.isEmpty())
            bild = QImage(bildDatei);
        return bild.isNull() ? QColor() : bild.pixelColor(bild.width() / 2, bild.height() / 2);
    }
    bool bildLeer() const { return !mittelpunkt().isValid(); }
    void inhaltBeenden() { emit berichte.inhaltBeendet(); }

    // Without a sound device the window shows its standard state for a
    // sound and ends it at the next turn of the event loop, having played
    // nothing; with one the sound reports its progress as it plays.
    bool tonGeraetFehlt = false;
    int angezeigt(Medientyp typ) const
    {
        return static_cast<int>(std::count(gezeigteArten.begin(), gezeigteArten.end(), typ));
    }

    // Every operation asked for, in order.
    QStringList aufrufe;
    // The photos and documents it was asked to read ahead, in order, and
    // for each document the PDF it was converted to (empty for a PDF).
    QStringList vorbereitet;
    QStringList konvertiertVorbereitet;
    MediaObject letztesMedium;
    Wiedergabeherkunft letzteHerkunft = Wiedergabeherkunft::Playlist;
    QList<VersAnzeige> verse;
    QString text;
    QString vermeldungTitel;
    LiveQuelle liveQuelle;

private:
    static int& raffer()
    {
        static int faktor = 1;
        return faktor;
    }

    // Whatever was shown ends, as on the window.
    void inhaltBeginnen(const QString& aufruf, const QString& seite)
    {
        aufrufe << aufruf;
        zeit->stop();
        restMs = 0;
        stand.leeren();
        stand.neuerInhalt();
        emit berichte.projektorInhaltGewechselt();
        bildDatei.clear();
        seitenName = seite;
    }

    // Starts the display time for `ms` (shortened by the time-lapse).
    void zeitStarten(qint64 ms)
    {
        beginnMs = Monotonuhr::jetztMs();
        zeit->start(static_cast<int>(qMax<qint64>(1, ms / raffer())));
    }

    qint64 dauerStarten(double sekunden)
    {
        if (!(sekunden > 0))
            return 0;
        const qint64 ms = static_cast<qint64>(std::floor(sekunden * 1000.0 + 0.5));
        zeitStarten(ms);
        return ms;
    }

    // Each turned page gets the whole page time again.
    bool blaettern(int richtung)
    {
        if (!stand.dokumentBlaettern(richtung))
            return false;
        if (stand.seitenDauerMs() > 0)
            zeitStarten(stand.seitenDauerMs());
        emit berichte.dokumentSeiteGewechselt(stand.dokumentSeite());
        return true;
    }

    void tonAbspielen(qint64 dauerMs)
    {
        gezeigteArten << Medientyp::Audio;
        const quint64 nummer = stand.anforderungsnummer();
        QTimer::singleShot(0, this, [this, nummer, dauerMs] {
            if (nummer != stand.anforderungsnummer())
                return;
            if (tonGeraetFehlt)
                emit berichte.inhaltBeendet();
            else
                emit berichte.wiedergabeFortschrittGeaendert(40, qMax<qint64>(dauerMs, 1000), true);
        });
    }

    void zeitAbgelaufen()
    {
        if (!blaettern(1))
            emit berichte.inhaltBeendet();
    }

    QList<Medientyp> gezeigteArten;
    Ausgabemeldungen berichte;
    Projektorzustand stand;
    QTimer* zeit = nullptr;
    qint64 beginnMs = 0;
    qint64 restMs = 0;
    int pegel = 100;
    QString seitenName = QStringLiteral("inhaltsLabel");
    QString bildDatei;
    mutable QPdfDocument pdf;
};

} // namespace Wiedergabetest
