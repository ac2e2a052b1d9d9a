// The task headers of the points table share its width by what they need,
// with the window at its smallest and as first opened on the laptop.

#include "quizplatzwelt.h"

class TstQuizaufgabenkoepfe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { laptopTestBeginnen(QStringLiteral("tst_quizaufgabenkoepfe")); }

    // The task headers share the table's width by what they need (see
    // aufgabenkoepfeZeilen), the window at its smallest and as first opened.
    void aufgabenkoepfeNutzenDieBreite_data()
    {
        aufgabenkoepfeZeilen({Quizabend::Groesse::Kleinste, Quizabend::Groesse::Start});
    }
    void aufgabenkoepfeNutzenDieBreite() { aufgabenkoepfePruefen(); }
};

int main(int argc, char** argv)
{
    return aufDemLaptopAusfuehren<TstQuizaufgabenkoepfe>(argc, argv);
}

#include "tst_quizaufgabenkoepfe.moc"
