#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

// Shows a Markdown text from the resources (the user manual) and saves it
// as a file on request, unchanged, to print or pass on.
class MarkdownAnsichtDialog : public QDialog
{
    Q_OBJECT

public:
    MarkdownAnsichtDialog(const QString& titel, const QString& ressourcenPfad, const QString& vorschlagDateiname,
                          QWidget* parent);

    // The text was read and holds more than white space.
    bool geladen() const { return istGeladen; }

    // Shows the text modally, or, when it is missing or empty, the warning
    // that it is not part of this build.
    static void zeigenOderMelden(const QString& titel, const QString& ressourcenPfad,
                                 const QString& vorschlagDateiname, QWidget* parent);

private slots:
    void onSpeichernUnter();

private:
    QTextBrowser* ansicht = nullptr;
    QString markdown;
    QString vorschlagDateiname;
    QString titel;
    bool istGeladen = false;
};
