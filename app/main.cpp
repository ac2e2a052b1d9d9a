/*
 * Hands the process's arguments to qMain and returns its result as the exit code.
 */
#include "app/programmstart.h"

int main(int argc, char** argv)
{
    return qMain(argc, argv);
}
