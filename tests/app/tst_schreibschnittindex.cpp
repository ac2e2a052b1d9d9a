// The cut commits of the write test beside a catalogue with a fault only the
// integrity check sees (an index entry out of step with its table): the
// start's own check decides, and it passes; the catalogue holds the state
// before the commit or after it, never a mix, and the cut commit's journal is
// never set aside as another catalogue's.
#include "schreibschnittfaelle.h"

#include <QTest>

using namespace Schreibschnittfaelle;

class TestSchreibschnittIndex : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Nothing here answers a box.
        qputenv("VESPERON_NO_GUI_ERRORS", "1");
    }

    void eineZeileAendern() { pruefen(eineZeile(), true); }
    void indexAnlegen() { pruefen(einIndex(), true); }
    void mehrereTabellenAendern() { pruefen(mehrereTabellen(), true); }
    void bibelImportieren() { pruefen(bibelimport(), true); }
};

QTEST_GUILESS_MAIN(TestSchreibschnittIndex)
#include "tst_schreibschnittindex.moc"
