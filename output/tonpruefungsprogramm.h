#pragma once

// The helper program that tries the media framework's first use in a
// process of its own: the same first uses as the output window's media
// set-up (a player, then a sound output on the default device). A sound
// server that takes the connection and never answers, or a fallback device
// stuck on a stale lock, hangs that first use for half a minute or for
// ever; in a process of its own it holds nothing of the program.
//
// Exit codes: 0 the framework answered with a sound device; `keinGeraetCode`
// it answered, but there is no sound device at all (no sound server);
// `keineAntwortCode` it did not answer within the limit given as the first
// argument (milliseconds), counted from the end of the framework's set-up.
// When a second argument names a descriptor, the helper writes one byte to
// it once the framework is set up (its plug-in registry loaded or built),
// and closes it. The helper also ends at once when the program that started
// it has gone.
namespace Tonpruefungsprogramm {

constexpr int keineAntwortCode = 2;
constexpr int keinGeraetCode = 3;
// Only against a plug-in scanner that hangs: a registry built afresh on a
// busy machine takes seconds to a minute, never this long.
constexpr int rahmenGrenzeMs = 600000;
constexpr const char* programmName = "lumenvia-tonpruefung";

int ausfuehren(int argc, char** argv);

} // namespace Tonpruefungsprogramm
