/*
 * Passes the command line to Lancer with default options and returns its result as the exit
 * status.
 */
#include "tests/runner/Lanceur.h"

int main(int argc, char* argv[])
{
    return Lancer(argc, argv, Options{});
}
