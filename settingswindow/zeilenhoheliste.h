#pragma once

#include <QListWidget>

// A list exactly as high as its rows, between a least and a most number of
// rows; more rows scroll. It follows its own model's row changes. The model
// is a child of the list and announces a reset while the list's widget part
// is being torn down, so the list drops that connection in its own
// destructor, before any of its parts is gone.
class ZeilenhoheListe : public QListWidget
{
public:
    ZeilenhoheListe(int minZeilen, int maxZeilen, QWidget* eltern = nullptr);
    ~ZeilenhoheListe() override;

private:
    void hoeheAnpassen();

    const int minZeilen;
    const int maxZeilen;
};
