#pragma once

#include <QHeaderView>

// The headers of the points table. A task's name and its points stand on two
// lines, and a team's name may be long; when a section is narrower than its
// text, each line is shortened at its end with "…" on its own, so that the
// start of every name stays readable; where the table asks for it, a task's
// name breaks between its words onto a second line first (the header grows
// to hold it). The table gives the whole text as the section's tool tip.
class PunkteTabellenKopf : public QHeaderView
{
    Q_OBJECT

public:
    explicit PunkteTabellenKopf(Qt::Orientation orientation, QWidget* parent = nullptr);

    // A team's name shows at least its first this many characters (the
    // whole name when shorter), so that the operator tells the teams apart,
    // and more up to a quarter of the table's width.
    static constexpr int teamnameZeichen = 12;

    // The fewest first characters of `name` that no other name of `alle`
    // starts with (beyond a blank, the next word's first letter too); the
    // whole name where it is the start of another one.
    static int eigenerAnfang(const QString& name, const QStringList& alle);

    // The width a section needs to show this text (each line) whole.
    int breiteFuer(const QString& text) const;
    // The least width at which a task's header still stands whole, in the
    // padding too.
    int engsteBreiteFuer(const QString& text) const;
    // The width a section needs to show a task's header whole with its name
    // broken between words onto at most two lines.
    int umbrochenBreiteFuer(const QString& text) const;

    // The text as the section paints it at its present size.
    QString angezeigterText(int logicalIndex) const;

    // The vertical header asks for no more than its names' share of the
    // table, so that long names do not take the tasks' room.
    // The task headers as high as their names' lines at the present widths.
    QSize sizeHint() const override;
    // Short of room the names give up what they have beyond their first
    // characters; the task columns give way before them.
    void schmalSetzen(bool schmal);
    bool istSchmal() const { return schmal; }
    // Whether a task's name too wide for its section breaks between words.
    void umbrechenSetzen(bool neu);
    // The width the vertical header asks for when it is not narrowed.
    int weiteBreite() const;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;

private:
    // The room kept on either side of a section's text, given up where a
    // line fits only with it.
    static constexpr int polster = 2;

    int breiteMitHoechstens(bool eng) const;
    // The text's lines as a section of `platz` pixels (and the padding
    // beside, `luft`) paints them.
    QStringList gemalteZeilen(const QString& text, const QFontMetrics& metrik, int platz, int luft) const;
    // The width that shows the first `zeichen` characters of every name.
    int anfangsbreite(int zeichen) const;

    bool schmal = false;
    bool umbrechen = false;
};
