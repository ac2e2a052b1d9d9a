// The task headers of the points table share its width by what they need,
// with the window maximised on the laptop and on a 1920 x 1080 screen.

#include "quizplatzwelt.h"

class TstQuizaufgabenkoepfemaximiert : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { laptopTestBeginnen(QStringLiteral("tst_quizaufgabenkoepfemaximiert")); }

    // The task headers share the table's width by what they need (see
    // aufgabenkoepfeZeilen), the window maximised on the laptop and on a
    // 1920 x 1080 screen.
    void aufgabenkoepfeNutzenDieBreite_data()
    {
        aufgabenkoepfeZeilen({Quizabend::Groesse::Maximiert, Quizabend::Groesse::Projektor});
    }
    void aufgabenkoepfeNutzenDieBreite() { aufgabenkoepfePruefen(); }
};

int main(int argc, char** argv)
{
    return aufDemLaptopAusfuehren<TstQuizaufgabenkoepfemaximiert>(argc, argv);
}

#include "tst_quizaufgabenkoepfemaximiert.moc"
