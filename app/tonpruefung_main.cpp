/*
 * Passes the command line on; the result becomes the exit code.
 */
#include "output/tonpruefungsprogramm.h"

int main(int argc, char** argv)
{
    return Tonpruefungsprogramm::ausfuehren(argc, argv);
}
