#pragma once

// Helpers shared by the skin sources; not part of the interface for views.

#include <QString>

namespace skinintern {

// The whole resource (or file) at `pfad` decoded as UTF-8; on failure empty
// text and "%1 nicht lesbar" in `fehler`, which callers always provide.
QString ressourceLesen(const QString& pfad, QString* fehler);

// Makes sure `ordner` exists as a folder that belongs to this user and that no
// one else can write into: creates it with mode 0700 when missing, takes group
// and other permissions away from an own folder, and refuses a symbolic link,
// a non-folder or a folder of another user.
bool ordnerPrivatMachen(const QString& ordner);

// Writes `inhalt` as UTF-8 to `pfad` unless the file already holds exactly
// that text; the file is replaced atomically. False when it could not be
// written.
bool symbolSchreiben(const QString& pfad, const QString& inhalt);

} // namespace skinintern
