// A commit cut at any write, sync or deletion (a power cut, a kill) and the
// next start: the catalogue is sound by SQLite's integrity check and holds
// the state before the commit or after it, never a mix; the cut commit's
// journal is never set aside, and the pair lies in the raw copy first. Each
// kind of commit is a test function of its own, so that each stays well
// within its time limit with every core busy.
#include "schreibschnittfaelle.h"

#include <QTest>

using namespace Schreibschnittfaelle;

class TestSchreibschnitt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Nothing here answers a box.
        qputenv("VESPERON_NO_GUI_ERRORS", "1");
    }

    void eineZeileAendern() { pruefen(eineZeile(), false); }
    void indexAnlegen() { pruefen(einIndex(), false); }
    void mehrereTabellenAendern() { pruefen(mehrereTabellen(), false); }
    void bibelImportieren() { pruefen(bibelimport(), false); }
};

QTEST_GUILESS_MAIN(TestSchreibschnitt)
#include "tst_schreibschnitt.moc"
