#pragma once

#include <QStandardPaths>
#include <QString>
#include <QStringList>

class QWidget;

// Every file and folder dialog of the program goes through here, so that
// none of them starts in the program's working folder (wherever it was
// started from): a dialog starts in the folder last used for its kind of
// file, else in the kind's usual place (pictures, documents), else in the
// home folder. The last folders are remembered per user, across runs.
namespace Dateidialoge {

struct Art
{
    const char* schluessel;                       // name of the remembered folder
    QStandardPaths::StandardLocation ersatz;      // where a kind starts the first time
};

inline constexpr Art playlist{"playlist", QStandardPaths::DocumentsLocation};
inline constexpr Art wettbewerb{"wettbewerb", QStandardPaths::DocumentsLocation};
inline constexpr Art medien{"medien", QStandardPaths::PicturesLocation};
inline constexpr Art bild{"bild", QStandardPaths::PicturesLocation};
inline constexpr Art textdatei{"textdatei", QStandardPaths::DocumentsLocation};
inline constexpr Art liederbuch{"liederbuch", QStandardPaths::DocumentsLocation};
inline constexpr Art bibel{"bibel", QStandardPaths::DocumentsLocation};
inline constexpr Art kalender{"kalender", QStandardPaths::DocumentsLocation};
inline constexpr Art designset{"designset", QStandardPaths::DocumentsLocation};
inline constexpr Art dokument{"dokument", QStandardPaths::DocumentsLocation};

// The folder a dialog of this kind starts in. `bevorzugt`, when it names an
// existing folder (say, where a missing file used to be), comes first.
QString startordner(const Art& art, const QString& bevorzugt = QString());
// Remembers the folder of a chosen file, or a chosen folder itself.
void merken(const Art& art, const QString& gewaehlt);

// The dialogs; each returns what Qt's dialog returns (empty on cancel) and
// remembers the folder of a choice.
QString dateiOeffnen(QWidget* eltern, const QString& titel, const Art& art, const QString& filter = QString(),
                     const QString& bevorzugt = QString());
QStringList dateienOeffnen(QWidget* eltern, const QString& titel, const Art& art, const QString& filter = QString());
// `vorschlag` is a bare file name, proposed in the start folder.
QString dateiSpeichern(QWidget* eltern, const QString& titel, const Art& art, const QString& vorschlag,
                       const QString& filter = QString());
QString ordnerWaehlen(QWidget* eltern, const QString& titel, const Art& art, const QString& bevorzugt = QString());

} // namespace Dateidialoge
