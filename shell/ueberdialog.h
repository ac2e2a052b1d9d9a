#pragma once

#include <QDialog>

// "Über Lumenvia" of the help menu: icon, name, version, what the program
// does, what it is built with and where to get help.
class UeberDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UeberDialog(QWidget* parent);

    // The version the dialog shows.
    static QString versionsText();
};
