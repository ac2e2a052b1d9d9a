/*
 * Puts a KalenderNavigatorView on a temporary database and gives tests short ways to fill it and
 * read it. Appointments and settings go into the database through termin and einstellen; bauen
 * then creates the view and finds its two lists. The helpers that read rows, buttons or the
 * current entry work on that view, so bauen must have run before them.
 */
#pragma once

#include "calendar/kalendernavigatorview.h"
#include "database/database.h"
#include "support/testdatenbank.h"
#include "support/testwanduhr.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

// The calendar tab on a temporary database, with "now" fixed at
// Thursday 10.09.2026 12:00 local time.
struct KalenderTab
{
    TestDatenbank t;
    TestWanduhr uhr{QDateTime(QDate(2026, 9, 10), QTime(12, 0))};
    // Declared after the database, so it is destroyed first, while the database it was given still
    // exists.
    std::unique_ptr<KalenderNavigatorView> view;
    QListWidget* liste = nullptr;
    QListWidget* eigene = nullptr;

    static QDateTime um(int tag, int stunde, int minute = 0, int monat = 9, int jahr = 2026)
    {
        return QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute));
    }

    int termin(const QString& titel, const QDateTime& start, const QString& quelle = QString(),
               const QString& kategorie = QString(), const QString& ort = QString(),
               const QString& beschreibung = QString())
    {
        KalenderEreignisInfo e;
        e.titel = titel;
        e.startZeitpunkt = start;
        e.endeZeitpunkt = start.addSecs(3600);
        e.externeQuelle = quelle;
        // Without a source the UID stays empty; with one, the title "Fest" gives "Fest@uid", so
        // equal titles share a UID.
        e.externeUid = quelle.isEmpty() ? QString() : titel + QStringLiteral("@uid");
        e.kategorie = kategorie;
        e.ort = ort;
        e.beschreibung = beschreibung;
        return t->kalenderereignisErstellen(e);
    }

    void einstellen(const std::function<void(KalenderAnzeigeEinstellungen&)>& aendern)
    {
        KalenderAnzeigeEinstellungen e = t->kalenderEinstellungen();
        aendern(e);
        QVERIFY(t->kalenderEinstellungenSetzen(e));
    }

    void bauen()
    {
        view = std::make_unique<KalenderNavigatorView>(&t.db());
        view->resize(900, 600);
        liste = view->findChild<QListWidget*>(QStringLiteral("kalenderEreignisListe"));
        // The second list is recognised by not being the named one.
        for (QListWidget* l : view->findChildren<QListWidget*>()) {
            if (l != liste)
                eigene = l;
        }
    }

    static QStringList texte(QListWidget* l)
    {
        QStringList zeilen;
        for (int i = 0; i < l->count(); ++i)
            zeilen << l->item(i)->text();
        return zeilen;
    }
    // The titles, taken as the second part of each row text.
    static QStringList titel(QListWidget* l)
    {
        QStringList namen;
        // Sections count from 0: a row "a  —  b  —  c" yields "b".
        for (const QString& z : texte(l))
            namen << z.section(QStringLiteral("  \u2014  "), 1, 1);
        return namen;
    }
    static int zeileMitTitel(QListWidget* l, const QString& titel)
    {
        return static_cast<int>(KalenderTab::titel(l).indexOf(titel));
    }
    QPushButton* knopf(const QString& text) const
    {
        for (QPushButton* k : view->findChildren<QPushButton*>()) {
            if (k->text() == text)
                return k;
        }
        return nullptr;
    }
    int aktuelleId() const
    {
        QListWidgetItem* item = view->aktuellerEintrag();
        // -1 stands for no current entry.
        return item ? item->data(Qt::UserRole).toInt() : -1;
    }
};
