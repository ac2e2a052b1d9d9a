/*
 * Keeps a short list of slides drawn ahead, each found by its order. A request enters an
 * unfinished entry and hands the work to a pool thread; the result comes back through the
 * application's event loop, which fills the entry and announces it. Workers never touch the list,
 * so it has no lock.
 */
#include "output/textfolienvorrat.h"

#include "app/programmfaeden.h"
#include "output/textfolienbild.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>

namespace {

// The playlist's next entry and the one the operator marked (often the
// same); a 4K page holds 33 MB.
constexpr std::size_t behalten = 2;

} // namespace

Textfolienvorrat::Textfolienvorrat(QObject* parent)
    : QObject(parent)
    , lebt(std::make_shared<std::atomic<bool>>(true))
{
}

Textfolienvorrat::~Textfolienvorrat()
{
    lebt->store(false);
}

void Textfolienvorrat::vorbereiten(const QString& auftrag, std::function<Textfolienplan()> planen)
{
    const auto gleich = [&](const Eintrag& e) { return e.auftrag == auftrag; };
    const auto da = std::find_if(eintraege.begin(), eintraege.end(), gleich);
    if (da != eintraege.end()) {
        // Asked for again: it stays among the kept ones longest.
        std::rotate(eintraege.begin(), da, da + 1);
        return;
    }
    // Entered before the worker starts, so a repeated request finds it and starts no second one.
    // With B and A kept, C pushes out A; a page of A that arrives later finds no entry and is
    // dropped.
    eintraege.insert(eintraege.begin(), Eintrag{auftrag, Textfolienplan(), QImage(), false});
    if (eintraege.size() > behalten)
        eintraege.resize(behalten);

    // The worker shares ownership of the flag, so it can still read it after the object is gone.
    const std::shared_ptr<std::atomic<bool>> besteht = lebt;
    const QPointer<Textfolienvorrat> ich(this);
    Programmfaeden::pool()->start([besteht, ich, auftrag, planen = std::move(planen)] {
        if (!besteht->load())
            return;
        const Textfolienplan plan = planen();
        const QImage bild = Textfolienbild::zeichnen(plan);
        if (!besteht->load())
            return;
        // Answered on the application's thread, where the object lives; it
        // may be gone by then.
        QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [ich, auftrag, plan, bild] {
                    if (ich)
                        ich->eingetroffen(auftrag, plan, bild);
                },
                Qt::QueuedConnection);
    });
}

void Textfolienvorrat::eingetroffen(const QString& auftrag, const Textfolienplan& plan, const QImage& bild)
{
    for (Eintrag& e : eintraege) {
        // An order pushed out and asked for again can have two workers; once one page has finished
        // the entry, the other is ignored.
        if (e.auftrag == auftrag && !e.fertig) {
            e.plan = plan;
            e.bild = bild;
            e.fertig = !bild.isNull();
            if (e.fertig)
                emit vorbereitet();
            return;
        }
    }
}

bool Textfolienvorrat::nehmen(const QString& auftrag, Textfolienplan* plan, QImage* bild) const
{
    // An entry still being drawn counts as absent, and the outputs stay untouched. A page handed
    // out stays kept and can be taken again.
    for (const Eintrag& e : eintraege) {
        if (e.fertig && e.auftrag == auftrag) {
            *plan = e.plan;
            *bild = e.bild;
            return true;
        }
    }
    return false;
}
