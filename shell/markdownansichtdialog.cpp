/*
 * Loads a Markdown resource once in the constructor, shows it in a text browser and keeps the
 * source text for saving. zeigenOderMelden is the way in that checks geladen() before running the
 * dialog; a caller that constructs the dialog itself has to check that. Saving asks Dateidialoge
 * for a path, writes the kept text and reports success or failure, and the dialog stays open
 * either way.
 */
#include "shell/markdownansichtdialog.h"

#include "shell/dateidialoge.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTextBrowser>
#include <QVBoxLayout>

MarkdownAnsichtDialog::MarkdownAnsichtDialog(const QString& titelText, const QString& ressourcenPfad,
                                             const QString& vorschlag, QWidget* parent)
    : QDialog(parent)
    , vorschlagDateiname(vorschlag)
    , titel(titelText)
{
    setWindowTitle(titel);
    setObjectName(QStringLiteral("markdownAnsicht"));

    QFile datei(ressourcenPfad);
    if (datei.open(QIODevice::ReadOnly)) {
        markdown = QString::fromUtf8(datei.readAll());
        datei.close();
        // Stays false when the file cannot be opened, so a missing and a blank text look the same
        // to geladen().
        istGeladen = !markdown.trimmed().isEmpty();
    }

    ansicht = new QTextBrowser(this);
    ansicht->setObjectName(QStringLiteral("markdownText"));
    ansicht->setOpenExternalLinks(true);
    // The browser gets its own rendering; saving uses the member markdown, not what the browser
    // holds.
    ansicht->setMarkdown(markdown);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role keeps the button from closing the dialog. Close has the reject role and
    // arrives through rejected below.
    QPushButton* speichern = knoepfe->addButton(tr("Speichern unter..."), QDialogButtonBox::ActionRole);
    speichern->setObjectName(QStringLiteral("markdownSpeichern"));
    speichern->setToolTip(tr("Legt den Text als Datei ab - zum Ausdrucken oder Weitergeben."));
    connect(speichern, &QPushButton::clicked, this, &MarkdownAnsichtDialog::onSpeichernUnter);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ansicht, 1);
    layout->addWidget(knoepfe);
    resize(760, 620);
}

void MarkdownAnsichtDialog::onSpeichernUnter()
{
    const QString pfad =
            Dateidialoge::dateiSpeichern(this, tr("%1 speichern").arg(titel), Dateidialoge::dokument,
                                         vorschlagDateiname, tr("Markdown (*.md);;Textdatei (*.txt);;Alle Dateien (*)"));
    if (pfad.isEmpty())
        return;

    // Written beside the target and renamed over it only when complete: a
    // failure leaves an existing file as it was, and a short write counts as
    // a failure, so "Gespeichert" is never shown for a cut file.
    QSaveFile datei(pfad);
    // Encoded before writing, because write() counts bytes: an "ä" is one character but two bytes
    // in UTF-8, so the text's length would not match.
    const QByteArray bytes = markdown.toUtf8();
    // The chain stops at the first step that fails. commit() is then not reached, and the
    // QSaveFile discards its temporary file when it goes out of scope.
    if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size() || !datei.flush() || !datei.commit()) {
        QMessageBox::warning(this, tr("Fehler"),
                             tr("Die Datei konnte nicht geschrieben werden:\n%1").arg(datei.errorString()));
        return;
    }
    QMessageBox::information(this, tr("Gespeichert"), tr("%1 liegt hier:\n%2").arg(titel, pfad));
}

void MarkdownAnsichtDialog::zeigenOderMelden(const QString& titel, const QString& ressourcenPfad,
                                             const QString& vorschlagDateiname, QWidget* parent)
{
    // The dialog is built before the check because its constructor does the reading; without
    // exec() it never appears.
    MarkdownAnsichtDialog dialog(titel, ressourcenPfad, vorschlagDateiname, parent);
    if (dialog.geladen()) {
        dialog.exec();
        return;
    }
    QMessageBox::warning(parent, tr("Fehler"),
                         tr("Die Bedienungsanleitung ist in dieser Programmfassung nicht enthalten. Bitte melden Sie "
                            "das."),
                         QMessageBox::Ok);
}
