// The control window on a laptop with a projector: an operator screen of
// 1280 x 720 on the left and a 1920 x 1080 projector on its right. The window
// starts at 1200 x 700 and its minimum size fits the operator screen with a
// window frame around it; at that size every caption shows whole or ends in
// "…" with the whole text in its tool tip. At the start size and maximised,
// every module tab is chosen through the tab bar, and every visible button,
// check box, choice, tab and table header must say what it does: a caption
// the widget has to shorten keeps a readable word and its tool tip holds the
// whole text. The tab bar draws its scroll arrows and keeps the chosen tab in
// view. The competition's points table has a program of its own (quizplatz).

#include "bedienplatzwelt.h"
#include "database/wiedergabeschreiber.h"

class TstBedienplatz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_bedienplatz"));
        QSettings().clear();
        QVERIFY(bildschirm(bedienschirm));
        QCOMPARE(bildschirm(bedienschirm)->geometry(), QRect(0, 0, 1280, 720));
        QCOMPARE(QGuiApplication::primaryScreen(), bildschirm(bedienschirm));
    }

    void frischerStartPasstAufDenBedienschirm()
    {
        Aufbau a;
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QCOMPARE(a.fenster->size(), QSize(1200, 700));
        const QSize platz = bildschirm(bedienschirm)->geometry().size() - QSize(rahmen, rahmen);
        for (const QSize& minimum : {a.fenster->minimumSizeHint(), a.fenster->minimumSize()}) {
            QVERIFY2(minimum.width() <= platz.width() && minimum.height() <= platz.height(),
                     qPrintable(QStringLiteral("%1 x %2").arg(minimum.width()).arg(minimum.height())));
        }
        // The library tab is not the current one at the start; its minimum
        // counts all the same.
        auto* reiter = a.fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        reiter->setCurrentWidget(a.fenster->findChild<MediaLibraryView*>());
        QTest::qWait(20);
        QVERIFY(a.fenster->minimumSizeHint().width() <= platz.width());
    }

    void beschriftungenGanzOderGekuerzt_data()
    {
        QTest::addColumn<bool>("kleinsteGroesse");
        QTest::newRow("1200 x 700") << false;
        QTest::newRow("kleinste Größe") << true;
    }

    void beschriftungenGanzOderGekuerzt()
    {
        QFETCH(bool, kleinsteGroesse);
        Aufbau a;
        auto* reiter = a.fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        reiter->setCurrentWidget(a.fenster->findChild<MediaLibraryView*>());
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        if (kleinsteGroesse)
            a.fenster->resize(a.fenster->minimumSize());
        QTest::qWait(50);

        const QList<QWidget*> widgets = beschriftete(a.fenster.get());
        // The panel, the playlist tab, the common buttons and the library.
        QVERIFY(widgets.size() > 20);
        int gekuerzt = 0;
        for (QWidget* w : widgets) {
            const QString text = volltext(w);
            const QString name = QStringLiteral("%1 \"%2\" (%3 von %4 px)")
                                         .arg(QString::fromLatin1(w->metaObject()->className()), text)
                                         .arg(w->width())
                                         .arg(w->sizeHint().width());
            // A caption that breaks into lines is not shortened.
            if (w->width() >= w->sizeHint().width() || qobject_cast<UmbrechenderSchalter*>(w)
                || qobject_cast<UmbrechenderKnopf*>(w))
                continue;
            ++gekuerzt;
            QVERIFY2(Beschriftungkuerzen::eingerichtet(w), qPrintable(name));
            const QString angezeigt = Beschriftungkuerzen::angezeigterText(w);
            QVERIFY2(angezeigt == text || angezeigt.endsWith(QChar(0x2026)), qPrintable(name));
            QVERIFY2(text.startsWith(angezeigt.chopped(angezeigt == text ? 0 : 1)), qPrintable(name));
            QVERIFY2(w->fontMetrics().horizontalAdvance(angezeigt) <= w->width(), qPrintable(name));
            if (angezeigt != text)
                QVERIFY2(Beschriftungkuerzen::tooltipText(w).contains(text), qPrintable(name));
        }
        // At the smallest size some captions have to give way.
        if (kleinsteGroesse)
            QVERIFY(gekuerzt > 0);
        // The preview of the playback panel keeps its box, and the panel
        // gets at least the height it asks for.
        // Other tabs name their own widgets alike: look inside the panel.
        auto* panel = a.fenster->findChild<WiedergabeSteuerungView*>();
        QVERIFY(panel);
        auto* vorschau = panel->findChild<QLabel*>(QStringLiteral("vorschauBild"));
        QCOMPARE(vorschau->size(), QSize(220, 165));
        QVERIFY(vorschau->geometry().bottom() < panel->findChild<QLabel*>(QStringLiteral("aktuellLabel"))->y());
        QVERIFY(panel->findChild<QLabel*>(QStringLiteral("hinweisLabel"))->geometry().bottom()
                < panel->findChild<QPushButton*>(QStringLiteral("zurueckButton"))->y());
        QVERIFY2(panel->height() >= panel->minimumSizeHint().height(),
                 qPrintable(QStringLiteral("%1 von %2").arg(panel->height()).arg(panel->minimumSizeHint().height())));
    }

    // The notes panel at the foot of the playback column is usable at the
    // start size: its tabs and a few lines of text are on screen, and the
    // controls above it keep their full height.
    void notizenSindBeiStartgroesseSichtbar()
    {
        Aufbau a;
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QTest::qWait(50);
        auto* panel = a.fenster->findChild<WiedergabeSteuerungView*>();
        auto* notizen = panel->findChild<QTabWidget*>(QStringLiteral("flextextReiter"));
        QVERIFY(notizen);
        auto* uhr = panel->findChild<QLabel*>(QStringLiteral("uhr"));
        const QRect notizFlaeche(notizen->mapTo(panel, QPoint(0, 0)), notizen->size());
        QVERIFY(notizen->isVisible());
        QVERIFY(uhr->geometry().bottom() < notizFlaeche.top());
        QVERIFY(notizFlaeche.bottom() < panel->height());
        auto* editor = notizen->currentWidget()->findChild<QPlainTextEdit*>();
        QVERIFY(editor);
        QVERIFY2(editor->height() >= 3 * editor->fontMetrics().lineSpacing(),
                 qPrintable(QStringLiteral("%1 px").arg(editor->height())));
        QVERIFY(uhr->height() >= uhr->sizeHint().height());
    }

    // Every text of the landed buttons, the symbols of their other states
    // included, is drawn with real glyphs (no empty boxes) in the font the
    // buttons use, its fallbacks included: the symbol font of the package
    // list has to be installed.
    void symboleHabenGlyphen()
    {
        Aufbau a;
        QStringList texte = {QStringLiteral("\u23F8"), QStringLiteral("\U0001F501"), QStringLiteral("\U0001F502"),
                             QStringLiteral("\u23F9"), QStringLiteral("\U0001F4BE")};
        const QList<QAbstractButton*> knoepfe = a.fenster->findChildren<QAbstractButton*>();
        for (QAbstractButton* knopf : knoepfe) {
            if (!knopf->text().isEmpty())
                texte << knopf->text();
        }
        QVERIFY(texte.size() > 30);
        const QFont schrift = knoepfe.first()->font();
        for (const QString& text : std::as_const(texte)) {
            QTextLayout satz(text, schrift);
            satz.beginLayout();
            satz.createLine();
            satz.endLayout();
            const QList<QGlyphRun> laeufe = satz.glyphRuns();
            QVERIFY(!laeufe.isEmpty());
            for (const QGlyphRun& lauf : laeufe) {
                const QList<quint32> glyphen = lauf.glyphIndexes();
                QVERIFY2(!glyphen.contains(0u), qPrintable(QStringLiteral("%1 (Schrift %2)").arg(text, lauf.rawFont().familyName())));
            }
        }
    }

    // A first start ("speichern", nothing stored yet) on two screens asks for
    // the target screen, so that the first F7 does not land on the
    // operator's own monitor.
    void ersterStartFragtNachDemZielbildschirm()
    {
        Aufbau a;
        a.waechter.bildschirmAntwort = [](const QStringList& eintraege) { return eintraege.value(1); };
        // Not while the window is still hidden (behind the splash screen).
        QTest::qWait(50);
        QVERIFY(a.waechter.fragen.isEmpty());
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QTRY_COMPARE(a.waechter.fragen.size(), 1);
        QCOMPARE(a.waechter.eintraege, (QStringList{QStringLiteral("LEFT (1280x720)"), QStringLiteral("RIGHT (1920x1080)")}));
        QCOMPARE(a.gewaehlt(), projektor);
        QVERIFY(!ausgabefenster()->isVisible());

        // The first go-live lands on the projector and is remembered.
        schalter(a.fenster.get(), QStringLiteral("luvo"))->click();
        QVERIFY(ausgabefenster()->isVisible());
        QCOMPARE(ausgabefenster()->screen(), bildschirm(projektor));
        QCOMPARE(a.z.t->einstellungBildschirmGespeicherterName(), projektor);
    }

    // Screens came or went (a projector switched on after the start): the
    // stored screen is chosen once it is there, unless the operator chose a
    // screen in this run.
    void zielbildschirmNachBildschirmwechsel_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<bool>("bedienerWaehltLinks");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("gespeicherter Beamer kommt dazu") << projektor << false << projektor;
        QTest::newRow("Wahl des Bedieners bleibt") << projektor << true << bedienschirm;
        QTest::newRow("gespeicherter Bildschirm fehlt weiter") << QStringLiteral("WEG") << false << bedienschirm;
    }

    void zielbildschirmNachBildschirmwechsel()
    {
        QFETCH(QString, gespeichert);
        QFETCH(bool, bedienerWaehltLinks);
        QFETCH(QString, erwartet);
        Aufbau a(gespeichert);
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QTest::qWait(50);
        QVERIFY(a.waechter.fragen.isEmpty());
        // As after a start without the projector: the program chose the
        // first screen.
        a.waehlen(bedienschirm, bedienerWaehltLinks);
        emit a.z.anzeigen.bildschirmeGeaendert();
        QCOMPARE(a.gewaehlt(), erwartet);
        QVERIFY(!ausgabefenster()->isVisible());
    }

    // A click on the projector's picture leaves the keyboard with the
    // operator: F8 still releases the output.
    void klickAufDenBeamerBehaeltDieTastatur()
    {
        Aufbau a;
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        a.fenster->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), a.fenster.get());
        a.fenster->onLuvoAngefordert(bildschirm(projektor));
        DisplayWindow* ausgabe = ausgabefenster();
        QVERIFY(QTest::qWaitForWindowExposed(ausgabe));
        QTRY_COMPARE(QApplication::activeWindow(), a.fenster.get());

        QTest::mouseClick(ausgabe, Qt::LeftButton, {}, ausgabe->rect().center());
        // What a window system may do on that click; the output refuses it.
        ausgabe->activateWindow();
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), a.fenster.get());
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->window(), a.fenster.get());

        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F8);
        QTRY_VERIFY(!ausgabe->isVisible());
        QCOMPARE(a.fenster->statusBar()->currentMessage(), QStringLiteral("UNLUVO: Hauptbildschirm freigegeben."));
    }

    // The window manager's close request on the live output (Alt+F4 there)
    // releases it as UNLUVO does: status and playback log never claim a live
    // output that is gone.
    void schliessenDerAusgabeGibtFrei()
    {
        Aufbau a;
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("rot.png"));
        QImage bild(320, 180, QImage::Format_RGB32);
        bild.fill(Qt::red);
        QVERIFY(bild.save(pfad));
        const MediaObject objekt = a.z.t->medienobjektLaden(a.z.importer.importiereDatei(pfad));
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        auto* box = bildschirmBox(a.fenster.get());
        box->setCurrentIndex(box->findText(projektor, Qt::MatchStartsWith));
        a.fenster->onMedienobjektAktiviert(objekt, Wiedergabeherkunft::Bibliothek);
        DisplayWindow* ausgabe = ausgabefenster();
        QVERIFY(ausgabe->isVisible());
        QCOMPARE(ausgabe->screen(), bildschirm(projektor));
        a.fenster->findChild<Wiedergabeschreiber*>()->abwarten();
        QCOMPARE(SqlSonde(a.z.t.pfad()).wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log WHERE end_zeitpunkt IS NULL")).toInt(), 1);

        QVERIFY(ausgabe->close());
        QVERIFY(!ausgabe->isVisible());
        QVERIFY(!ausgabe->windowState().testFlag(Qt::WindowFullScreen));
        QCOMPARE(a.fenster->statusBar()->currentMessage(), QStringLiteral("UNLUVO: Hauptbildschirm freigegeben."));
        a.fenster->findChild<Wiedergabeschreiber*>()->abwarten();
        QCOMPARE(SqlSonde(a.z.t.pfad()).wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log WHERE end_zeitpunkt IS NULL")).toInt(), 0);
        QVERIFY(schalter(a.fenster.get(), QStringLiteral("luvo"))->isEnabled()
                || !schalter(a.fenster.get(), QStringLiteral("luvo"))->property("ein").toBool());
    }

    void jederReiterLesbar_data()
    {
        QTest::addColumn<bool>("maximiert");
        QTest::newRow("Startgröße") << false;
        QTest::newRow("maximiert") << true;
    }
    void jederReiterLesbar()
    {
        QFETCH(bool, maximiert);
        reiterDurchgehen(maximiert, false);
    }
    // Every module tab in each language of the interface, maximised on the
    // laptop screen and at the window's smallest size.
    void jederReiterInJederSpracheLesbar_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<bool>("maximiert");
        for (const char* code : {"de", "en", "ru"}) {
            QTest::addRow("%s maximiert", code) << QString::fromLatin1(code) << true;
            QTest::addRow("%s kleinste Größe", code) << QString::fromLatin1(code) << false;
        }
    }
    void jederReiterInJederSpracheLesbar()
    {
        QFETCH(QString, sprache);
        QFETCH(bool, maximiert);
        Sprache katalog(sprache);
        reiterDurchgehen(maximiert, true);
    }

private:
    // Chooses every module tab through the bar and every page of its inner
    // tab widgets, and looks at every caption. `genau`: the window not
    // maximised stands at its smallest size instead of the start size, and
    // no text may be cut at its foot or its side.
    void reiterDurchgehen(bool maximiert, bool genau)
    {
        Gemeindeabend a;
        QVERIFY(a.reiter && a.leiste);
        if (maximiert)
            a.fenster->showMaximized();
        else
            a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        if (!maximiert && genau)
            a.fenster->resize(a.fenster->minimumSize());
        QApplication::processEvents();
        const QRect bildschirm = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(bildschirm.contains(a.fenster->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(a.fenster->x())
                                    .arg(a.fenster->y())
                                    .arg(a.fenster->width())
                                    .arg(a.fenster->height())));
        if (maximiert)
            QCOMPARE(a.fenster->size(), bildschirm.size());

        QStringList funde;
        QStringList gekuerzt;
        bool pfeileGesehen = false;
        for (int i = 0; i < a.leiste->count(); ++i) {
            a.leiste->setCurrentIndex(i);
            QApplication::processEvents();
            const QString modul = a.reiter->widget(i)->objectName();
            QCOMPARE(a.reiter->currentIndex(), i);

            // The chosen tab stays in view, also after the window is painted.
            a.fenster->grab();
            QApplication::processEvents();
            const QRect frei = freieLeiste(a.leiste);
            QVERIFY2(frei.contains(a.leiste->tabRect(i)), qPrintable(modul));

            for (const char* name : {"ScrollLeftButton", "ScrollRightButton"}) {
                const int punkte = pfeilPunkte(a.leiste, name);
                if (punkte >= 0) {
                    QVERIFY2(punkte >= 6, qPrintable(QStringLiteral("%1 bei %2: %3").arg(name, modul).arg(punkte)));
                    pfeileGesehen = true;
                }
            }

            // Every inner tab widget of the module shows each of its pages.
            // At the smallest size a caption may keep less than a word when
            // its tool tip holds it whole.
            const bool lesbarNoetig = maximiert || !genau;
            const auto seitenDurchgehen = [&](const QString& wo) {
                funde << unlesbare(a.fenster.get(), &gekuerzt, lesbarNoetig)
                                 .replaceInStrings(QRegularExpression("^"), wo + ": ");
                if (genau)
                    funde << abgeschnitteneTexte(a.fenster.get())
                                     .replaceInStrings(QRegularExpression("^"), wo + ": ");
            };
            seitenDurchgehen(modul);
            // The competition's strip with its teams and tasks, opened in
            // the maximised window.
            if (auto* listenKnopf = a.reiter->widget(i)->findChild<QPushButton*>(QStringLiteral("listenKnopf"));
                maximiert && listenKnopf && listenKnopf->isVisible() && !listenKnopf->isChecked()) {
                listenKnopf->click();
                QApplication::processEvents();
                seitenDurchgehen(modul + QStringLiteral("/Teams und Aufgaben"));
                listenKnopf->click();
                QApplication::processEvents();
            }
            const QList<QTabWidget*> innere = a.reiter->widget(i)->findChildren<QTabWidget*>();
            for (QTabWidget* innen : innere) {
                if (!innen->isVisible())
                    continue;
                const int vorher = innen->currentIndex();
                for (int j = 0; j < innen->count(); ++j) {
                    innen->setCurrentIndex(j);
                    QApplication::processEvents();
                    seitenDurchgehen(modul + QLatin1Char('/') + innen->tabText(j));
                }
                innen->setCurrentIndex(vorher);
            }
        }
        gekuerzt.removeDuplicates();
        funde.removeDuplicates();
        // Shortened captions that keep a word and tell the rest in their
        // tool tip are allowed; the list helps when a change makes room
        // scarcer.
        for (const QString& zeile : std::as_const(gekuerzt))
            qInfo().noquote() << "gekürzt:" << zeile;
        for (const QString& zeile : std::as_const(funde))
            qInfo().noquote() << "Fund:" << zeile;
        QVERIFY2(funde.isEmpty(), qPrintable(QStringLiteral("\n") + funde.join(QLatin1Char('\n'))));
        // All ten modules fit the bar beside the two columns: no arrows.
        QVERIFY(!pfeileGesehen);
    }

private slots:

    // The Bible's full-text search gives its hits the room and says how many
    // there are.
    void bibelsucheMitAnzahl()
    {
        Gemeindeabend a;
        a.bibelZeigen();
        auto* feld = a.fenster->findChild<QLineEdit*>(QStringLiteral("volltextFeld"));
        QVERIFY(feld && feld->isVisible());
        feld->setText(QStringLiteral("Vers"));
        emit feld->returnPressed();
        QApplication::processEvents();
        auto* treffer = a.fenster->findChild<QListWidget*>(QStringLiteral("versSuchergebnisListe"));
        auto* anzahl = a.fenster->findChild<QLabel*>(QStringLiteral("suchergebnisLabel"));
        QVERIFY(treffer && treffer->isVisible() && anzahl && anzahl->isVisible());
        // Four chapters of 10, 10, 36 and 20 verses.
        QCOMPARE(treffer->count(), 76);
        QCOMPARE(anzahl->text(), QStringLiteral("Suchergebnisse: 76"));
        const int zeilen = treffer->viewport()->height() / treffer->sizeHintForRow(0);
        QVERIFY2(zeilen >= 6, qPrintable(QString::number(zeilen)));
        // The verses stay in view beside the hits.
        QVERIFY(a.fenster->findChild<QListWidget*>(QStringLiteral("versListe"))->viewport()->height()
                >= 3 * treffer->sizeHintForRow(0));

        feld->setText(QStringLiteral("gibt es nicht"));
        emit feld->returnPressed();
        QCOMPARE(anzahl->text(), QStringLiteral("Suchergebnisse: 0"));
    }

    // The settings window on the same screen: every page, as the menu
    // opens it.
    void einstellungsseitenLesbar_data()
    {
        QTest::addColumn<QString>("sprache");
        for (const char* code : {"de", "en", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void einstellungsseitenLesbar()
    {
        QFETCH(QString, sprache);
        Sprache katalog(sprache);
        Gemeindeabend a;
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        EinstellungenDialog dialog(&a.z.t.db(), a.fenster.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(dialog.frameGeometry()));
        QStringList funde;
        QStringList gekuerzt;
        int seiten = 0;
        for (int r = EinstellungenDialog::Allgemein; r <= EinstellungenDialog::BibliothekUndDaten; ++r) {
            const auto reiter = static_cast<EinstellungenDialog::Reiter>(r);
            // A page the program does not have yet is left out.
            if (!dialog.reiterAnzeigen(reiter))
                continue;
            QApplication::processEvents();
            ++seiten;
            const QString seite = EinstellungenDialog::reiterName(reiter);
            funde << unlesbare(&dialog, &gekuerzt).replaceInStrings(QRegularExpression("^"), seite + ": ");
            // The page fits the window: nothing to scroll sideways, no
            // caption cut at its foot or side.
            funde << waagrechtGerollt(&dialog).replaceInStrings(QRegularExpression("^"), seite + ": ");
            funde << gekuerzteEintraege(&dialog).replaceInStrings(QRegularExpression("^"), seite + ": ");
            funde << abgeschnitteneTexte(&dialog).replaceInStrings(QRegularExpression("^"), seite + ": ");
        }
        QVERIFY(seiten >= 10);
        funde.removeDuplicates();
        gekuerzt.removeDuplicates();
        for (const QString& zeile : std::as_const(gekuerzt))
            qInfo().noquote() << "gekürzt:" << zeile;
        for (const QString& zeile : std::as_const(funde))
            qInfo().noquote() << "Fund:" << zeile;
        QVERIFY2(funde.isEmpty(), qPrintable(QStringLiteral("\n") + funde.join(QLatin1Char('\n'))));
    }

    // In the English interface the operator reads no German: not in the
    // Bible tab's captions, not in the key table, not in what the Bible and
    // iCalendar imports report. Words taken from the files themselves (book
    // names, titles) stay as the files give them.
    void englischOhneDeutsch()
    {
        Sprache katalog(QStringLiteral("en"));
        QStringList funde;
        const auto pruefen = [&funde](const QString& wo, const QString& text) {
            for (const QString& wort : deutscheWoerter(text))
                funde << QStringLiteral("%1: \"%2\" in \"%3\"").arg(wo, wort, text);
        };

        Gemeindeabend a;
        a.bibelZeigen();
        QWidget* bibel = a.reiter->currentWidget();
        QCOMPARE(bibel->objectName(), QStringLiteral("bibel"));
        QApplication::processEvents();
        int beschriftungen = 0;
        for (const QLabel* l : bibel->findChildren<QLabel*>()) {
            if (l->isVisible() && !l->text().isEmpty()) {
                pruefen(QStringLiteral("Bibel"), l->text());
                ++beschriftungen;
            }
        }
        for (const QAbstractButton* k : bibel->findChildren<QAbstractButton*>())
            if (k->isVisible())
                pruefen(QStringLiteral("Bibel"), k->text());
        QVERIFY(beschriftungen >= 3);

        EinstellungenDialog dialog(&a.z.t.db(), a.fenster.get());
        QVERIFY(dialog.reiterAnzeigen(EinstellungenDialog::Tastenkombinationen));
        const auto* tasten = dialog.findChild<QTableWidget*>(QStringLiteral("tastenTabelle"));
        QVERIFY(tasten);
        QStringList tastenTexte;
        for (int z = 0; z < tasten->rowCount(); ++z)
            for (int sp = 0; sp < tasten->columnCount(); ++sp)
                if (const QTableWidgetItem* zelle = tasten->item(z, sp))
                    tastenTexte << zelle->text();
        QVERIFY(tastenTexte.contains(QStringLiteral("Ctrl+Q")));
        for (const QString& text : std::as_const(tastenTexte))
            pruefen(QStringLiteral("Tasten"), text);

        // A Bible of one book, two beyond the 66 and a verse in two parts.
        QTemporaryDir ordner;
        const QString zefania = QDir(ordner.path()).filePath(QStringLiteral("bibel.xml"));
        QFile datei(zefania);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(R"(<?xml version="1.0" encoding="utf-8"?><XMLBIBLE><BIBLEBOOK bnumber="1" bname="Genesis">)"
                    R"(<CHAPTER cnumber="2"><VERS vnumber="4">Part one</VERS><VERS vnumber="4">part two</VERS>)"
                    R"(</CHAPTER></BIBLEBOOK><BIBLEBOOK bnumber="67" bname="Judith"><CHAPTER cnumber="1">)"
                    R"(<VERS vnumber="1">x</VERS></CHAPTER></BIBLEBOOK><BIBLEBOOK bnumber="68"><CHAPTER cnumber="1">)"
                    R"(<VERS vnumber="1">x</VERS></CHAPTER></BIBLEBOOK></XMLBIBLE>)");
        datei.close();
        const BibelImportErgebnis bibelImport = bibelImportieren(a.z.t.db(), zefania);
        QVERIFY(bibelImport.werkId >= 0);
        QVERIFY2(bibelImport.meldung.contains(QStringLiteral("Judith, Book 68")), qPrintable(bibelImport.meldung));
        pruefen(QStringLiteral("Bibelimport"), bibelImport.meldung);
        pruefen(QStringLiteral("Bibelimport"), bibelImportieren(a.z.t.db(), ordner.path() + QStringLiteral("/fehlt.xml")).meldung);

        const IcalDatei kalender = IcalParser::ausTextLesen(QStringLiteral(
                "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:1@x\r\nSUMMARY:Advent\r\nDTSTART;VALUE=DATE:20261206\r\n"
                "DTEND;VALUE=DATE:20261207\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:2@x\r\nSUMMARY:Vesper\r\n"
                "DTSTART;TZID=Mond/Basis:20261206T180000\r\nDTEND;TZID=Mond/Basis:20261206T190000\r\nEND:VEVENT\r\n"
                "BEGIN:VEVENT\r\nSUMMARY:Ohne\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"));
        QCOMPARE(kalender.uebersprungen.size(), 3);
        for (const QString& zeile : kalender.uebersprungen)
            pruefen(QStringLiteral("Kalenderimport"), zeile);
        pruefen(QStringLiteral("Kalenderimport"), IcalParser::ausTextLesen(QStringLiteral("kein Kalender")).fehler);
        pruefen(QStringLiteral("Kalenderimport"), IcalParser::ausTextLesen(QStringLiteral("BEGIN:VCALENDAR\r\n")).fehler);

        // The song editor's hint and the example in its empty text field.
        const int liederbuch = a.z.t->liederbuecherLaden().value(0).id;
        LiederbuchEditorDialog editor(&a.z.t.db(), liederbuch, -1, a.fenster.get());
        int editorTexte = 0;
        for (const QLabel* l : editor.findChildren<QLabel*>()) {
            pruefen(QStringLiteral("Lied-Editor"), l->text());
            ++editorTexte;
        }
        for (const QPlainTextEdit* feld : editor.findChildren<QPlainTextEdit*>()) {
            QVERIFY(feld->placeholderText().startsWith(QStringLiteral("Verse 1\n")));
            pruefen(QStringLiteral("Lied-Editor"), feld->placeholderText());
            ++editorTexte;
        }
        QVERIFY(editorTexte >= 3);

        // The playlist tab's time window says what it does.
        auto* zeitfenster = a.fenster->findChild<QLabel*>(QStringLiteral("zeitfensterHinweis"));
        QVERIFY(zeitfenster);
        QVERIFY(zeitfenster->text().contains(QStringLiteral("no effect on playback")));

        funde.removeDuplicates();
        QVERIFY2(funde.isEmpty(), qPrintable(QStringLiteral("\n") + funde.join(QLatin1Char('\n'))));
    }

    // The module tab bar stands still for the operator: after "Übernehmen"
    // and "OK" in the settings the chosen module is still in the bar's free
    // part, and a click on a tab in view does not move the row, so the next
    // click at a remembered place hits the tab it meant.
    void reiterleisteBleibtStehen()
    {
        // Names without symbols, on the laptop: the bar closes up instead of
        // scrolling.
        Gemeindeabend a;
        QVERIFY(a.z.t->einstellungReiterleisteSetzen(QStringLiteral("oben"), QStringLiteral("nur_text")));
        a.waechter.sonstigerDialog = [](QWidget* w) {
            auto* dialog = qobject_cast<EinstellungenDialog*>(w);
            QVERIFY(dialog);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        };
        a.fenster->einstellungenOeffnen(std::nullopt);
        a.waechter.sonstigerDialog = nullptr;
        a.fenster->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QApplication::processEvents();
        for (const char* name : {"ScrollLeftButton", "ScrollRightButton"}) {
            auto* pfeil = a.leiste->findChild<QToolButton*>(QString::fromLatin1(name));
            QVERIFY2(!pfeil || !pfeil->isVisible(), name);
        }
        // The last tab chosen.
        const int letzter = a.leiste->count() - 1;
        const QRect vorKlick = a.leiste->tabRect(letzter);
        QVERIFY(freieLeiste(a.leiste).contains(vorKlick));
        QTest::mouseClick(a.leiste, Qt::LeftButton, {}, vorKlick.center());
        QCOMPARE(a.leiste->currentIndex(), letzter);
        QCOMPARE(a.leiste->tabRect(letzter), vorKlick);
        // Its neighbour, in view too, is one click away at its old place.
        const QRect nachbar = a.leiste->tabRect(letzter - 1);
        QVERIFY(freieLeiste(a.leiste).contains(nachbar));
        QTest::mouseClick(a.leiste, Qt::LeftButton, {}, nachbar.center());
        QCOMPARE(a.leiste->currentIndex(), letzter - 1);
        QCOMPARE(a.leiste->tabRect(letzter - 1), nachbar);
        const QString gewaehlt = a.reiter->currentWidget()->objectName();

        for (const QDialogButtonBox::StandardButton knopf : {QDialogButtonBox::Apply, QDialogButtonBox::Ok}) {
            a.waechter.sonstigerDialog = [knopf](QWidget* w) {
                auto* dialog = qobject_cast<EinstellungenDialog*>(w);
                QVERIFY(dialog);
                dialog->findChild<QDialogButtonBox*>()->button(knopf)->click();
                if (knopf != QDialogButtonBox::Ok)
                    dialog->reject();
            };
            a.fenster->einstellungenOeffnen(std::nullopt);
            a.fenster->grab();
            QApplication::processEvents();
            QCOMPARE(a.reiter->currentWidget()->objectName(), gewaehlt);
            const int index = a.reiter->currentIndex();
            QVERIFY2(freieLeiste(a.leiste).contains(a.leiste->tabRect(index)),
                     qPrintable(QStringLiteral("Knopf %1: Reiter %2 bei %3, frei %4..%5")
                                        .arg(int(knopf))
                                        .arg(index)
                                        .arg(a.leiste->tabRect(index).x())
                                        .arg(freieLeiste(a.leiste).left())
                                        .arg(freieLeiste(a.leiste).right())));
        }
    }

    // The main splitter comes back at the next start exactly as the
    // operator left it, in the maximised window and in the start size.
    void splitterKommtWieVerlassen_data() { jederReiterLesbar_data(); }
    void splitterKommtWieVerlassen()
    {
        QFETCH(bool, maximiert);
        Laufzeug z;
        DialogWaechter waechter;
        QList<int> verlassen;
        {
            ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
            maximiert ? fenster.showMaximized() : fenster.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenster));
            QApplication::processEvents();
            auto* splitter = qobject_cast<QSplitter*>(fenster.centralWidget());
            QVERIFY(splitter);
            // The operator drags the second handle a little to the right
            // (no column gives more at the start size: the columns stop at
            // their smallest widths).
            QList<int> groessen = splitter->sizes();
            groessen[1] += 8;
            groessen[2] -= 8;
            splitter->setSizes(groessen);
            verlassen = splitter->sizes();
            QCOMPARE(verlassen, groessen);
            QVERIFY(fenster.close());
        }
        ControlWindow wieder(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        maximiert ? wieder.showMaximized() : wieder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wieder));
        QApplication::processEvents();
        auto* splitter = qobject_cast<QSplitter*>(wieder.centralWidget());
        QCOMPARE(splitter->sizes(), verlassen);
        QSettings().remove(QStringLiteral("steuerzentrale/geometrie"));
    }

    // Every module tab is in view at once on the laptop screen, in every
    // language, maximised, at the start size and at the smallest window:
    // one click on a tab opens the module under the pointer, and the row
    // does not move, so the next click hits what the operator sees.
    void jederModulreiterEinKlick_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("groesse");
        for (const char* code : {"de", "en", "ru"}) {
            QTest::addRow("%s maximiert", code) << QString::fromLatin1(code) << 0;
            QTest::addRow("%s Startgröße", code) << QString::fromLatin1(code) << 1;
            QTest::addRow("%s kleinste Größe", code) << QString::fromLatin1(code) << 2;
        }
    }
    void jederModulreiterEinKlick()
    {
        QFETCH(QString, sprache);
        QFETCH(int, groesse);
        Sprache katalog(sprache);
        Gemeindeabend a;
        if (groesse == 0)
            a.fenster->showMaximized();
        else
            a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        if (groesse == 2)
            a.fenster->resize(a.fenster->minimumSize());
        QApplication::processEvents();
        QCOMPARE(a.leiste->count(), 10);
        for (const char* name : {"ScrollLeftButton", "ScrollRightButton"}) {
            auto* pfeil = a.leiste->findChild<QToolButton*>(QString::fromLatin1(name));
            QVERIFY2(!pfeil || !pfeil->isVisible(), name);
        }
        QList<QRect> lagen;
        for (int i = 0; i < a.leiste->count(); ++i) {
            lagen << a.leiste->tabRect(i);
            QVERIFY2(freieLeiste(a.leiste).contains(lagen.last()), qPrintable(a.reiter->widget(i)->objectName()));
        }
        // Every name whole: on one line, or on two at a blank; with room for
        // it in bold, unless the tabs closed up to the end, where no name is
        // bold.
        const bool ohneFett = qobject_cast<ModulReiterLeiste*>(a.leiste)->verdichtung() == ModulReiterLeiste::Verkleinert;
        for (QLabel* name : a.leiste->findChildren<QLabel*>(QStringLiteral("modulText"))) {
            const QFontMetrics fett([&] {
                QFont f = name->font();
                f.setBold(!ohneFett);
                return f;
            }());
            for (const QString& zeile : name->text().split(QLatin1Char('\n')))
                QVERIFY2(fett.horizontalAdvance(zeile) <= name->contentsRect().width(), qPrintable(name->text()));
        }
        // Last to first and back: each click opens the tab under the pointer.
        QList<int> folge;
        for (int i = a.leiste->count() - 1; i >= 0; --i)
            folge << i;
        for (int i = 1; i < a.leiste->count(); ++i)
            folge << i;
        for (const int i : std::as_const(folge)) {
            QTest::mouseClick(a.leiste, Qt::LeftButton, {}, lagen.at(i).center());
            a.fenster->grab();
            QApplication::processEvents();
            QCOMPARE(a.reiter->currentIndex(), i);
            for (int j = 0; j < a.leiste->count(); ++j)
                QCOMPARE(a.leiste->tabRect(j), lagen.at(j));
        }
    }

    // Each module tab's symbol and name stand inside that tab, whatever the
    // window's width, the tabs' look, the bar's place and the language: as
    // the window first opens, maximised, and at widths from a small laptop
    // to a full-HD screen. A click on a symbol opens its module.
    void modulsymbolImEigenenReiter_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("lage");
        QTest::addColumn<QString>("darstellung");
        for (const char* code : {"de", "en", "ru"}) {
            for (const QString& lage : Oberflaecheneinstellungen::alleLagenTexte()) {
                for (const QString& darstellung : Oberflaecheneinstellungen::alleDarstellungenTexte())
                    QTest::addRow("%s, %s, %s", code, qPrintable(lage), qPrintable(darstellung))
                            << QString::fromLatin1(code) << lage << darstellung;
            }
        }
    }
    void modulsymbolImEigenenReiter()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, lage);
        QFETCH(QString, darstellung);
        Sprache katalog(sprache);
        Gemeindeabend a(lage, darstellung);
        auto* leiste = qobject_cast<ModulReiterLeiste*>(a.leiste);
        QVERIFY(leiste);
        QCOMPARE(leiste->aktuelleDarstellung(), Oberflaecheneinstellungen::darstellungAusText(darstellung));
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));

        // Where tab i's symbol (or, without symbols, its name) is painted,
        // in the bar's coordinates, after checking that symbol and name lie
        // whole inside the tab's contents and the tab.
        const auto zielVon = [&](int i, const QString& wo) -> QPoint {
            QWidget* inhalt = leiste->tabButton(i, QTabBar::LeftSide);
            const QString ort = QStringLiteral("%1, %2").arg(wo, a.reiter->widget(i)->objectName());
            const auto text = [](const QRect& r) {
                return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            };
            if (!inhalt) {
                qWarning("%s: ohne Inhalt", qPrintable(ort));
                return {};
            }
            auto* symbol = inhalt->findChild<QLabel*>(QStringLiteral("modulSymbol"));
            auto* name = inhalt->findChild<QLabel*>(QStringLiteral("modulText"));
            const QRect reiter = leiste->tabRect(i);
            const QRect behaelter(inhalt->mapTo(leiste, QPoint(0, 0)), inhalt->size());
            QStringList fehler;
            if (!reiter.contains(behaelter))
                fehler << QStringLiteral("Inhalt %1 im Reiter %2").arg(text(behaelter), text(reiter));
            QPoint ziel;
            if (symbol->isVisible()) {
                // Where the label paints its picture.
                const QSize bild = symbol->pixmap().deviceIndependentSize().toSize();
                const QRect gemalt =
                        QStyle::alignedRect(symbol->layoutDirection(), symbol->alignment(), bild, symbol->contentsRect());
                const QRect inLeiste(symbol->mapTo(leiste, gemalt.topLeft()), gemalt.size());
                if (bild.isEmpty() || !symbol->rect().contains(gemalt) || !behaelter.contains(inLeiste)
                    || !reiter.contains(inLeiste))
                    fehler << QStringLiteral("Symbol %1 im Reiter %2").arg(text(inLeiste), text(reiter));
                ziel = inLeiste.center();
            }
            if (name->isVisible()) {
                const QRect feld(name->mapTo(leiste, QPoint(0, 0)), name->size());
                if (!behaelter.contains(feld) || !reiter.contains(feld))
                    fehler << QStringLiteral("Name %1 im Reiter %2").arg(text(feld), text(reiter));
                // Room for the name in bold, as on the current tab, unless
                // the tabs closed up to the end, where no name is bold.
                QFont fett = name->font();
                fett.setBold(leiste->verdichtung() != ModulReiterLeiste::Verkleinert);
                for (const QString& zeile : name->text().split(QLatin1Char('\n'))) {
                    if (QFontMetrics(fett).horizontalAdvance(zeile) > name->contentsRect().width())
                        fehler << QStringLiteral("\"%1\" breiter als %2").arg(zeile).arg(name->contentsRect().width());
                }
                if (ziel.isNull())
                    ziel = feld.center();
            }
            if (!fehler.isEmpty() || ziel.isNull()) {
                qWarning("%s: %s", qPrintable(ort), qPrintable(fehler.join(QStringLiteral("; "))));
                return {};
            }
            return ziel;
        };

        const auto pruefen = [&](const QString& wo) {
            QApplication::processEvents();
            QCOMPARE(leiste->count(), 10);
            for (int i = 0; i < leiste->count(); ++i)
                QVERIFY2(!zielVon(i, wo).isNull(), qPrintable(wo));
            // Each module with one click on its symbol; one behind the
            // scroll buttons is brought into view with them first.
            auto* zurueck = leiste->findChild<QToolButton*>(QStringLiteral("ScrollLeftButton"));
            auto* vor = leiste->findChild<QToolButton*>(QStringLiteral("ScrollRightButton"));
            for (int i = leiste->count() - 1; i >= 0; --i) {
                QPoint ziel = zielVon(i, wo);
                for (int schritt = 0; schritt < leiste->count() && !freieLeiste(leiste).contains(ziel); ++schritt) {
                    const QRect frei = freieLeiste(leiste);
                    const bool dahinter = ziel.x() > frei.right() || ziel.y() > frei.bottom();
                    QToolButton* pfeil = dahinter ? vor : zurueck;
                    QVERIFY2(pfeil && pfeil->isVisible() && pfeil->isEnabled(), qPrintable(wo));
                    pfeil->click();
                    QApplication::processEvents();
                    ziel = zielVon(i, wo);
                }
                QVERIFY2(freieLeiste(leiste).contains(ziel), qPrintable(wo));
                QTest::mouseClick(leiste, Qt::LeftButton, {}, ziel);
                QApplication::processEvents();
                QVERIFY2(a.reiter->currentIndex() == i,
                         qPrintable(QStringLiteral("%1: Klick auf %2 öffnet %3")
                                            .arg(wo, a.reiter->widget(i)->objectName(),
                                                 a.reiter->currentWidget()->objectName())));
            }
        };

        pruefen(QStringLiteral("Startgröße"));
        a.fenster->showMaximized();
        QTRY_COMPARE_WITH_TIMEOUT(a.fenster->size(), QGuiApplication::primaryScreen()->availableGeometry().size(), 2000);
        pruefen(QStringLiteral("maximiert"));
        a.fenster->showNormal();
        for (const int breite : {1024, 1100, 1200, 1280, 1366, 1440, 1600, 1920}) {
            a.fenster->resize(breite, 700);
            pruefen(QStringLiteral("%1 px breit").arg(a.fenster->width()));
        }
    }

    // A lower third over the live scoreboard: the rows move up and shrink
    // so that every rank stays above the band, and take their room back
    // when it goes.
    void bauchbindeLaesstJedenRangFrei()
    {
        Quizabend a;
        a.zeigen(true);
        a.live();
        QVERIFY(a.ausgabe->size().height() >= 1000);
        const auto zeilen = [&] {
            QList<QRect> rechtecke;
            for (const int team : std::as_const(a.teams)) {
                WettbewerbZeileWidget* zeile = a.seite->zeileVon(team);
                rechtecke << QRect(zeile->mapTo(a.ausgabe, QPoint(0, 0)), zeile->size());
            }
            return rechtecke;
        };
        const QList<QRect> ohneBand = zeilen();
        a.ausgabe->bauchbindeAnzeigen(QStringLiteral("Nächste Runde: Schätzfrage"), BauchbindeDarstellung());
        QVERIFY(a.ausgabe->zeigtBauchbinde());
        auto* band = a.ausgabe->findChild<BauchbindeOverlay*>();
        const QRect bandImFenster(a.ausgabe->mapFromGlobal(band->geometry().topLeft()), band->size());
        QVERIFY(ohneBand.last().intersects(bandImFenster));
        for (const QRect& zeile : zeilen())
            QVERIFY2(zeile.bottom() < bandImFenster.top(), qPrintable(QString::number(zeile.bottom())));
        a.ausgabe->bauchbindeAusblenden();
        QCOMPARE(zeilen(), ohneBand);
    }

    // The hint of the lower-third button on a tab that gives the band no
    // text is shown whole, in every language, maximised and at the
    // smallest window: broken into lines over the foot of the window, which
    // keeps its size and its layout.
    void bauchbindenHinweisGanz_data() { jederReiterInJederSpracheLesbar_data(); }
    void bauchbindenHinweisGanz()
    {
        QFETCH(QString, sprache);
        QFETCH(bool, maximiert);
        Sprache katalog(sprache);
        Quizabend a;
        a.zeigen(maximiert);
        const QSize groesse = a.fenster->size();
        auto* leiste = qobject_cast<StatusLeiste*>(a.fenster->statusBar());
        QVERIFY(leiste);
        const QRect leisteVorher = leiste->geometry();
        const QRect tabelleVorher = a.tabelle->geometry();
        auto* knopf = a.fenster->findChild<QPushButton*>(QStringLiteral("gemeinsamBauchbinde"));
        QVERIFY(knopf);
        knopf->click();
        QApplication::processEvents();
        const QString text = leiste->currentMessage();
        QVERIFY(text.contains(QStringLiteral("F10")));
        QVERIFY(QFontMetrics(leiste->font()).horizontalAdvance(text) > leiste->meldungsFlaeche().width());
        const QLabel* fahne = leiste->langeMeldung();
        QVERIFY(fahne && fahne->isVisible());
        QCOMPARE(fahne->text(), text);
        QVERIFY(fahne->wordWrap());
        QVERIFY2(fahne->height() >= fahne->heightForWidth(fahne->width()),
                 qPrintable(QStringLiteral("%1 < %2").arg(fahne->height()).arg(fahne->heightForWidth(fahne->width()))));
        QVERIFY(fahne->height() > leiste->height());
        const QRect fahneImFenster(fahne->mapTo(a.fenster.get(), QPoint(0, 0)), fahne->size());
        QVERIFY(a.fenster->rect().contains(fahneImFenster));
        QCOMPARE(fahneImFenster.bottom(), leiste->geometry().bottom());
        QCOMPARE(a.fenster->size(), groesse);
        QCOMPARE(leiste->geometry(), leisteVorher);
        QCOMPARE(a.tabelle->geometry(), tabelleVorher);
        leiste->clearMessage();
        QApplication::processEvents();
        QVERIFY(!fahne->isVisible());
        // A short message stands in the bar itself.
        leiste->showMessage(QStringLiteral("Bauchbinde ausgeblendet."));
        QVERIFY(!fahne->isVisible());
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    laptopMitProjektor(konfiguration.path());
    QApplication app(argc, argv);
    TstBedienplatz test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bedienplatz.moc"
