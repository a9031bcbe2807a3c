/*
 * Installs itself as the program's Sound while it lives. play records the path and the wait flag
 * and finishes at once, so awaiting it never suspends.
 */
#include "support/RecordingSound.h"

namespace vellorin::testing {

RecordingSound::RecordingSound() {
    Sound::install(this);
}

RecordingSound::~RecordingSound() {
    Sound::install(nullptr);
}

QCoro::Task<> RecordingSound::play(QString path, bool wait) {
    requests.push_back({std::move(path), wait});
    co_return;
}

} // namespace vellorin::testing
