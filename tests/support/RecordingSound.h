#pragma once

#include "platform/Sound.h"

#include <vector>

namespace vellorin::testing {

// Records every sound asked for and plays nothing; a waited sound ends at once.
// Installed for as long as it lives.
class RecordingSound final : public Sound {
public:
    struct Request {
        QString path;
        bool wait = false;
        bool operator==(const Request&) const = default;
    };

    RecordingSound();
    ~RecordingSound() override;

    QCoro::Task<> play(QString path, bool wait) override;

    std::vector<Request> requests;
};

} // namespace vellorin::testing
