#pragma once

#include <QPoint>

namespace vellorin {

// What the user does that an operation may wait for. Cards pointed at and double-clicked
// are positions 1..78 and the special cards as their slots 79..81.
enum class InputKind : unsigned {
    Next = 1u << 0,
    CardClick = 1u << 1,
    TableClick = 1u << 2,
    PointerMove = 1u << 3,
    CardPointed = 1u << 4,
    CardDoubleClick = 1u << 5,
    SelectPressed = 1u << 6,
    ReversePressed = 1u << 7,
    PileEndMarksClicked = 1u << 8,
    PileDropped = 1u << 9,
};

class InputKinds {
public:
    constexpr InputKinds() = default;
    constexpr InputKinds(InputKind kind) : bits(static_cast<unsigned>(kind)) {}
    constexpr InputKinds operator|(InputKinds other) const { return InputKinds(bits | other.bits); }
    constexpr bool contains(InputKind kind) const { return bits & static_cast<unsigned>(kind); }
    constexpr bool any() const { return bits != 0; }

private:
    constexpr explicit InputKinds(unsigned bits) : bits(bits) {}
    unsigned bits = 0;
};

constexpr InputKinds operator|(InputKind a, InputKind b) {
    return InputKinds(a) | b;
}

// One thing the user did, as the table hands it to the engine.
struct Input {
    InputKind kind = InputKind::Next;
    int card = 0;     // the card clicked, pointed at or double-clicked: 1..78, or 79..81
    QPoint point;     // where the table was clicked or the pointer moved
    int pile = 0;     // the pile slot whose marks were clicked or that was dragged, 0..2
    int dropPile = 0; // the pile slot it was dropped on
};

} // namespace vellorin
