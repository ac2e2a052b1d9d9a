#include "app/vollpruefungshinweis.h"

#include "app/betriebsprotokoll.h"
#include "app/katalogoeffnung/rueckholung.h"
#include "app/tabellenbereich.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

QString Vollpruefungshinweis::genannt(const Sicherungspruefung::Befund& befund)
{
    QStringList teile;
    for (const QString& t : befund.tabellen)
        teile << tr("Tabelle „%1“ (%2)").arg(t, Tabellenbereich::name(t));
    for (const QString& i : befund.indexe)
        teile << tr("Index „%1“").arg(i);
    return teile.join(QStringLiteral(", "));
}

QString Vollpruefungshinweis::text(const QString& sicherung, const Sicherungspruefung::Befund& befund,
                                   const QString& geprueft)
{
    QString text = tr("Die vollständige Prüfung der Sicherung „%1“ dieses Starts hat Fehler gefunden, die die "
                      "Schnellprüfung beim Start nicht sieht: Ein Teil der Datenbank enthält falsche oder veraltete "
                      "Daten (eine Seite liegt an falscher Stelle oder enthält einen älteren Stand).")
                           .arg(QFileInfo(sicherung).fileName());
    const QString namen = genannt(befund);
    if (!namen.isEmpty())
        text += QStringLiteral("\n\n") + tr("SQLite nennt: %1").arg(namen);
    text += QStringLiteral("\n\n");
    text += geprueft.isEmpty()
                    ? tr("Keine Sicherung hat die vollständige Prüfung bisher bestanden.")
                    : tr("Die neueste Sicherung, die die vollständige Prüfung bestanden hat, ist „%1“ vom %2. "
                         "Lumenvia behält sie, bis die Datenbank wieder fehlerfrei ist.")
                              .arg(QFileInfo(geprueft).fileName(), Rueckholung::sicherungszeit(geprueft));
    text += QStringLiteral("\n\n")
            + tr("Lumenvia kann beim nächsten Start aus den lesbaren Daten und den Sicherungen eine unbeschädigte "
                 "Kopie bauen und Ihnen diese oder die geprüfte Sicherung anbieten. Dazu beenden Sie Lumenvia jetzt "
                 "und starten es wieder.");
    return text;
}

void Vollpruefungshinweis::melden(QWidget* fenster, const QString& datenordner, const QString& datenbankpfad,
                                  const QString& sicherung, const Sicherungspruefung::Befund& befund)
{
    if (sicherung.isEmpty() || befund.urteil != Sicherungspruefung::Urteil::Fehlerhaft)
        return;
    const QString geprueft = Sicherungspruefung::neuesteVollHeile(datenordner, sicherung);
    Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Datenbank"),
                                 QStringLiteral("Vollständige Prüfung der Sicherung %1: SQLite meldet: %2")
                                         .arg(QDir::toNativeSeparators(sicherung),
                                              Sicherungspruefung::befundZeile(befund)));
    if (!qEnvironmentVariable("VESPERON_NO_GUI_ERRORS").isEmpty())
        return;
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Lumenvia"), text(sicherung, befund, geprueft),
                                QMessageBox::NoButton, fenster);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    QPushButton* retten = box->addButton(tr("Beenden und beim nächsten Start retten"), QMessageBox::AcceptRole);
    QPushButton* weiter = box->addButton(tr("Weiterarbeiten"), QMessageBox::RejectRole);
    box->setDefaultButton(weiter);
    box->setEscapeButton(weiter);
    QObject::connect(box, &QMessageBox::buttonClicked, fenster,
                     [box, retten, fenster, datenordner, befund](QAbstractButton* knopf) {
                         if (knopf != retten)
                             return;
                         Sicherungspruefung::rettungVormerken(datenordner, befund);
                         box->close();
                         fenster->close();
                     });
    box->show();
}
