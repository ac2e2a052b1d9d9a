#pragma once

#include <QByteArray>
#include <QJsonParseError>
#include <QString>

// Why a file is no valid JSON, for the operator: German (translated in the
// context "JsonFehler"), with the line and column where the reader stopped,
// counted from 1. Qt's own English text goes to the log beside it.
QString jsonFehlerText(const QByteArray& inhalt, const QJsonParseError& fehler);
