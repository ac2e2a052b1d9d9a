#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QAction;
class QWidget;

// Plays the operator's part in the menus and boxes a tab opens modally:
// each queued step acts on the next popup or modal window that comes up.
// A window that comes up with no step left is closed and counted, so a
// forgotten box can neither hang a test nor go unnoticed.
class Bediener : public QObject
{
public:
    using Schritt = std::function<void(QWidget*)>;

    Bediener();

    void dann(Schritt schritt) { schritte.enqueue(std::move(schritt)); }
    bool fertig() const { return schritte.isEmpty(); }

    int unerwartet = 0;

private:
    void nachsehen();

    QTimer takt;
    QQueue<Schritt> schritte;
    QPointer<QWidget> zuletzt;
};

// The texts of a menu's entries, separators left out.
QStringList menueTexte(QWidget* w);
QAction* aktionMitText(QWidget* w, const QString& text);
// Chooses an entry by keyboard, the way QMenu::exec reports it back; an
// entry with a submenu is opened instead.
void waehlen(QWidget* w, const QString& text);

struct Box
{
    QString titel;
    QString text;
};

// Answers a message box with a standard button and records what it said.
Bediener::Schritt antworten(QMessageBox::StandardButton knopf, Box* box = nullptr);
// Enters a text into an input dialog and confirms it (or cancels).
Bediener::Schritt eingeben(const QString& text, bool bestaetigen = true, QStringList* titelUndLabel = nullptr);
