#pragma once

#include <QByteArray>

#include <chrono>
#include <optional>

namespace vellorin {

// The playing time of a RIFF WAVE file from its format and data chunks; nothing when the
// bytes are not a WAVE file with both.
std::optional<std::chrono::milliseconds> wavPlayLength(const QByteArray& bytes);

} // namespace vellorin
