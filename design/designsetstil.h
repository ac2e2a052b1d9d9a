#pragma once

#include <QMetaType>
#include <QString>

// A design set resolved for one mood, as the output window receives it. Only
// the identity is known so far; the resolved colours, fonts and measures join
// it together with the design sets themselves. An empty `id` stands for no
// design set: the output keeps its classic look.
struct DesignsetStil
{
    QString id;
};

Q_DECLARE_METATYPE(DesignsetStil)
