#pragma once

class Quellzeugnisse;
class Rettungsluecken;
class Rettungsziel;

// A row the copy lacks while rows the damaged file reads refer to it
// stands in for itself (see Stellvertreter), where its table lost the part
// of its id and no sound index says it is gone: its children stay in their
// tables and in the user's reach.
class Stellvertreterzeilen
{
public:
    Stellvertreterzeilen(Quellzeugnisse& zeugnisse, Rettungsluecken& luecken, Rettungsziel& ziel);

    bool anlegen();

private:
    Quellzeugnisse& zeugnisse;
    Rettungsluecken& luecken;
    Rettungsziel& ziel;
};
