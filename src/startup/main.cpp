/*
 * Entry point that hands the arguments to runProgram and returns its result.
 */
#include "startup/Startup.h"

int main(int argc, char** argv) {
    return vellorin::runProgram(argc, argv);
}
