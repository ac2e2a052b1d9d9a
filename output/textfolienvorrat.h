#pragma once

#include "output/textfolienplan.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// Text slides the operator is about to send live, planned and drawn before
// they are asked for. At 4K a slide's large glyphs are filled as outlines
// and its shadow is blurred, which took longer than the audience should
// wait after the key; a worker of the program's own pool now plans the
// next slide and draws its page, and going live only shows the finished
// page.
//
// A slide is known by its order: the text with every setting that shapes
// its page (see Textfolienvorgaben), in one text. A page is handed out only
// for an equal order, so a text, a design or a setting changed after it was
// drawn never shows; the caller then plans and draws it on the spot.
//
// The kept pages belong to the thread of this object; only the planning and
// drawing run on the workers. A few are kept, the newest first; deleting
// the object while a worker draws is safe, the worker then only finishes
// its page.
class Textfolienvorrat : public QObject
{
    Q_OBJECT

public:
    explicit Textfolienvorrat(QObject* parent = nullptr);
    ~Textfolienvorrat() override;

    // Plans (on a worker) and draws the slide of `auftrag` unless it is
    // kept or being drawn already. `planen` must be safe on any thread.
    void vorbereiten(const QString& auftrag, std::function<Textfolienplan()> planen);
    // The prepared plan and page of this order; false when there are none.
    bool nehmen(const QString& auftrag, Textfolienplan* plan, QImage* bild) const;

signals:
    // A slide asked for through `vorbereiten` is ready.
    void vorbereitet();

private:
    struct Eintrag
    {
        QString auftrag;
        Textfolienplan plan;
        QImage bild;
        bool fertig = false;
    };
    void eingetroffen(const QString& auftrag, const Textfolienplan& plan, const QImage& bild);

    std::vector<Eintrag> eintraege;
    // Whether this object still exists, for the workers' answers.
    std::shared_ptr<std::atomic<bool>> lebt;
};
