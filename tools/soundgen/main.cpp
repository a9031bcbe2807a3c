// soundgen PROGRAM_FOLDER: synthesizes the card effects and operation sounds into the
// program folder's WAV folder.
#include "soundgen/SoundFolder.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "soundgen: usage: soundgen PROGRAM_FOLDER\n");
        return 2;
    }
    const std::string error = vellorin::soundgen::writeSoundFolder(argv[1]);
    if (!error.empty()) {
        std::fprintf(stderr, "soundgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
