#pragma once

#include "media/livemarkierungdelegate.h"

// The rows of the playlist: drawn and marked as every live list draws them,
// but never wider than the list shows, so that a long name is shortened
// (in its middle, as the list asks) instead of running out of sight behind
// the edge with its section and duration.
class PlaylistZeilenDelegate : public LiveMarkierungDelegate
{
    Q_OBJECT

public:
    using LiveMarkierungDelegate::LiveMarkierungDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
