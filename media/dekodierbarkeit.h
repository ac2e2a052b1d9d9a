#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

// Whether this machine can decode a file's picture and sound, as the media
// framework itself finds it: the file is opened and its streams are handed
// to the decoders the framework's registry offers, up to the first decoded
// picture and sound. The file's name plays no part. A stream whose
// format no installed decoder takes is named by its codec.
//
// The one place that decides this: the import refuses such a file, the
// output refuses to go live with it.
struct Dekodierbefund
{
    enum class Urteil {
        Dekodierbar,      // every kind of stream the file has can be decoded
        NichtDekodierbar, // the picture or the sound has no decoder here
        Unbestimmt,       // the file could not be opened or read (see fehler)
    };
    Urteil urteil = Urteil::Unbestimmt;
    // Streams of the file, decoded or not.
    bool hatBild = false;
    bool hatTon = false;
    // Codecs of the streams without a decoder, by kind.
    QStringList bildOhneDekoder;
    QStringList tonOhneDekoder;
    // The framework's own words when it could not read the file.
    QString fehler;
    // Why the framework refused the file, in the program's words (a phrase,
    // translated); empty unless it refused it (see unlesbar).
    QString ursache;
    // The framework itself refused the file (its words in `fehler`): no
    // stream it can play, a damaged container, a file that is not there.
    // Unlike a check that ran out of time or was cancelled, this answer
    // is final: waiting for a picture from such a file is waiting for
    // nothing.
    bool unlesbar = false;
    // The framework could not even tell what kind of file it is (empty, or
    // text under a media name).
    bool typUnbekannt = false;

    bool dekodierbar() const { return urteil == Urteil::Dekodierbar; }
    // The file was read whole and has sound but no picture stream: a video
    // of it plays as its sound. A file that could not be read is never one.
    bool nurTon() const { return urteil == Urteil::Dekodierbar && hatTon && !hatBild; }
    // For the operator: which part cannot be decoded, with its codec; empty
    // unless the file cannot be decoded.
    QString grund() const;
};

namespace Dekodierbarkeit {

constexpr int standardGrenzeMs = 30000;

// Opens the file and waits for the framework's answer, at most `grenzeMs`
// ms (then Unbestimmt). Blocks: meant for a worker thread. The framework
// must be set up (see Medienrahmen), which this does itself when it is not.
// `abbruch`, when given and set (from any thread), ends the check early
// (then Unbestimmt): whoever asked no longer needs the answer.
using Abbruch = std::shared_ptr<std::atomic<bool>>;
Abbruch neuerAbbruch();
Dekodierbefund pruefen(const QString& pfad, int grenzeMs = standardGrenzeMs, Abbruch abbruch = {});

// A readable name of a stream's format (its caps, as the framework writes
// them): "AV1", "H.264", "AAC"; the format's own name when it is none of
// the known ones.
QString codecName(const QString& caps);

} // namespace Dekodierbarkeit
