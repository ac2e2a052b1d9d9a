/*
 * Turns a Qt JSON parse error into one German sentence with line and column. `jsonFehlerText`
 * derives the position from the bytes before the error offset and takes the reason from `arten`
 * through `art`.
 */
#include "app/jsonfehler.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>

namespace {

// Pairs an error code with its German source text. The text is kept untranslated, because the
// table is set up before a translator need be installed.
struct Art
{
    QJsonParseError::ParseError fehler;
    const char* text;
};

// `QT_TRANSLATE_NOOP` only marks the texts for the translation tools; `art` translates on each
// call. Both must name the same context, or the lookup finds nothing.
const Art arten[] = {
    {QJsonParseError::UnterminatedObject, QT_TRANSLATE_NOOP("JsonFehler", "Ein Objekt ist nicht abgeschlossen.")},
    {QJsonParseError::MissingNameSeparator, QT_TRANSLATE_NOOP("JsonFehler", "Nach einem Namen fehlt der Doppelpunkt.")},
    {QJsonParseError::UnterminatedArray, QT_TRANSLATE_NOOP("JsonFehler", "Eine Liste ist nicht abgeschlossen.")},
    {QJsonParseError::MissingValueSeparator, QT_TRANSLATE_NOOP("JsonFehler", "Zwischen zwei Werten fehlt das Komma.")},
    {QJsonParseError::IllegalValue, QT_TRANSLATE_NOOP("JsonFehler", "Hier steht kein gültiger Wert.")},
    {QJsonParseError::TerminationByNumber, QT_TRANSLATE_NOOP("JsonFehler", "Die Datei endet mitten in einer Zahl.")},
    {QJsonParseError::IllegalNumber, QT_TRANSLATE_NOOP("JsonFehler", "Eine Zahl ist ungültig.")},
    {QJsonParseError::IllegalEscapeSequence,
     QT_TRANSLATE_NOOP("JsonFehler", "Ein Zeichen nach einem Rückstrich ist ungültig.")},
    {QJsonParseError::IllegalUTF8String, QT_TRANSLATE_NOOP("JsonFehler", "Der Text ist kein gültiges UTF-8.")},
    {QJsonParseError::UnterminatedString, QT_TRANSLATE_NOOP("JsonFehler", "Ein Text ist nicht abgeschlossen.")},
    {QJsonParseError::MissingObject, QT_TRANSLATE_NOOP("JsonFehler", "Hier wird ein Objekt erwartet.")},
    {QJsonParseError::DeepNesting, QT_TRANSLATE_NOOP("JsonFehler", "Die Daten sind zu tief verschachtelt.")},
    {QJsonParseError::DocumentTooLarge, QT_TRANSLATE_NOOP("JsonFehler", "Die Datei ist zu groß.")},
    {QJsonParseError::GarbageAtEnd, QT_TRANSLATE_NOOP("JsonFehler", "Nach dem Ende der Daten folgt noch etwas.")},
};

// A code without a row in `arten`, such as `NoError`, gets the general sentence at the end.
QString art(QJsonParseError::ParseError fehler)
{
    for (const Art& a : arten) {
        if (a.fehler == fehler)
            return QCoreApplication::translate("JsonFehler", a.text);
    }
    return QCoreApplication::translate("JsonFehler", "Die Datei ist kein gültiges JSON.");
}

} // namespace

QString jsonFehlerText(const QByteArray& inhalt, const QJsonParseError& fehler)
{
    const qsizetype stelle = std::clamp<qsizetype>(fehler.offset, 0, inhalt.size());
    const QByteArray davor = inhalt.left(stelle);
    const qsizetype zeile = davor.count('\n') + 1;
    const qsizetype zeilenanfang = davor.lastIndexOf('\n') + 1;
    // Columns count characters, not bytes.
    const qsizetype spalte = QString::fromUtf8(davor.mid(zeilenanfang)).size() + 1;
    qWarning().noquote() << QStringLiteral("JSON: %1 (Byte %2)").arg(fehler.errorString()).arg(fehler.offset);
    return QCoreApplication::translate("JsonFehler", "Zeile %1, Spalte %2: %3")
            .arg(QString::number(zeile), QString::number(spalte), art(fehler.error));
}
