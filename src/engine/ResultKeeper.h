#pragma once

namespace vellorin {

struct Casting;
struct Reading;

// What becomes of a reading's result. The engine says when; the table window keeps the
// history, writes the picture and the page and shows the result list.
class ResultKeeper {
public:
    virtual ~ResultKeeper() = default;

    // After every draw, once the key card is chosen: the reading is the newest result.
    virtual void recordResult(const Casting& casting, const Reading& reading) = 0;
    // The cards lie open and the settings ask for the result page: the picture of the table
    // and the page are written.
    virtual void writeResultPicture(const Casting& casting, const Reading& reading) = 0;
    // The result list opens, or comes forward when it is open.
    virtual void showResultList() = 0;
};

} // namespace vellorin
