#include "database/fehlschlag.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlError>

namespace {

// SQLite's primary result code for a refused constraint (sqlite3.h).
constexpr int sqliteConstraint = 19;

// The live Fehlschlag objects by the address of their text, so that an
// operation handed a text pointer finds out whether it may store the kind
// beside the words. Objects may end on another thread than they began on,
// hence one table for the process; never destroyed, so that an object that
// ends during the program's exit still finds it.
struct Verzeichnis
{
    QMutex sperre;
    QHash<const QString*, Fehlschlag*> lebende;
};

Verzeichnis& verzeichnis()
{
    static auto* v = new Verzeichnis;
    return *v;
}

int ergebniscodeVon(const QSqlError& fehler)
{
    bool zahl = false;
    const int code = fehler.nativeErrorCode().toInt(&zahl);
    return zahl ? code : 0;
}

} // namespace

Fehlschlag::Fehlschlag()
{
    Verzeichnis& v = verzeichnis();
    const QMutexLocker halten(&v.sperre);
    v.lebende.insert(this, this);
}

Fehlschlag::Fehlschlag(const Fehlschlag& anderer)
    : QString(anderer)
    , artGesetzt(anderer.artGesetzt)
    , ergebniscode(anderer.ergebniscode)
    , textDerArt(anderer.textDerArt)
{
    Verzeichnis& v = verzeichnis();
    const QMutexLocker halten(&v.sperre);
    v.lebende.insert(this, this);
}

Fehlschlag& Fehlschlag::operator=(const Fehlschlag& anderer)
{
    QString::operator=(anderer);
    artGesetzt = anderer.artGesetzt;
    ergebniscode = anderer.ergebniscode;
    textDerArt = anderer.textDerArt;
    return *this;
}

Fehlschlag::~Fehlschlag()
{
    Verzeichnis& v = verzeichnis();
    const QMutexLocker halten(&v.sperre);
    v.lebende.remove(this);
}

Sqlitefehler::Art Fehlschlag::art() const
{
    if (kindGilt())
        return artGesetzt;
    // Words without a kind of their own: a failure nobody classified.
    return isEmpty() ? Sqlitefehler::Art::Keiner : Sqlitefehler::Art::Sonstiges;
}

bool Fehlschlag::konflikt() const
{
    return (code() & 0xff) == sqliteConstraint;
}

void Fehlschlag::setzen(const QString& text, Sqlitefehler::Art art, int code)
{
    QString::operator=(text);
    textDerArt = text;
    // A failure is one even without a code: it must never read as none.
    artGesetzt = art == Sqlitefehler::Art::Keiner ? Sqlitefehler::Art::Sonstiges : art;
    ergebniscode = code;
}

void Fehlschlag::schreiben(QString* ziel, const QString& text, Sqlitefehler::Art art, int code)
{
    if (!ziel)
        return;
    Fehlschlag* fehlschlag = nullptr;
    {
        Verzeichnis& v = verzeichnis();
        const QMutexLocker halten(&v.sperre);
        fehlschlag = v.lebende.value(ziel, nullptr);
    }
    if (fehlschlag)
        fehlschlag->setzen(text, art, code);
    else
        *ziel = text;
}

void Fehlschlag::ausAbfrage(QString* ziel, const QSqlError& fehler)
{
    ausAbfrage(ziel, fehler, fehler.text());
}

void Fehlschlag::ausAbfrage(QString* ziel, const QSqlError& fehler, const QString& text)
{
    schreiben(ziel, text, Sqlitefehler::art(fehler), ergebniscodeVon(fehler));
}

void Fehlschlag::weitergeben(QString* ziel, const Fehlschlag& fehler)
{
    schreiben(ziel, fehler, fehler.art(), fehler.code());
}
