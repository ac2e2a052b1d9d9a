#pragma once

#include <QAbstractFileIconProvider>
#include <QHash>
#include <QIcon>
#include <QMutex>
#include <QObject>
#include <QString>

// The icons and kinds of the file browser's tree, told for a file by its
// name's ending alone and kept per ending. The tree asks for them for every
// entry of a watched folder again each time anything in that folder changes,
// on the GUI thread; Qt's own provider reads a file whose name does not
// settle its kind, so a folder beside builds or downloads held the window for
// a tenth of a second per change. Folders, drives, links and devices keep
// Qt's own answer, which reads nothing of them.
//
// A child of the model it serves, so that it lives as long as the model.
class Ordnersymbole : public QObject, public QAbstractFileIconProvider
{
public:
    explicit Ordnersymbole(QObject* parent = nullptr);

    using QAbstractFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    struct Art
    {
        QIcon symbol;
        QString name;
    };
    Art artFuer(const QFileInfo& info) const;

    mutable QMutex sperre;
    mutable QHash<QString, Art> arten;
};
