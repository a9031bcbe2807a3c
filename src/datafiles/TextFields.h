#pragma once

#include <QString>

namespace vellorin {

// What a text the user enters may hold once it is kept: how many characters, and whether
// it keeps line breaks (texts of several lines) or is one line (labels and names).
struct TextField {
    int length;
    bool keepsLineBreaks;
};

// A casting file reads back a name of up to 24 characters (its first 31 characters hold
// it); a card button's caption is a name as well.
inline constexpr TextField nameField{24, false};
// A label lies on one line beside its card: 40 characters at the label font span about
// 520 pixels, within the smallest table.
inline constexpr TextField labelField{40, false};
// A card's name shows beside the card and in the meaning panel.
inline constexpr TextField cardNameField{24, false};
// The messages shown over the table (a casting's and the start-up one) fill a few lines.
inline constexpr TextField tableMessageField{2000, true};
// A meaning shows in the panel or a bar; 25 of them fill one meaning file, and every drawn
// card's goes into a history record, which keeps both files far below their largest size.
inline constexpr TextField meaningField{4000, true};
// The two descriptions of a casting together keep its file below the largest data file.
inline constexpr TextField descriptionField{100000, true};

// A text as `field` keeps it: a tab becomes a blank, a line break (CR+LF, CR, LF, the
// Unicode line and paragraph separators) becomes "\n" or, in a one-line field, a blank, and
// every other control character is dropped; the cleaned text is not cut.
QString cleanedText(const QString& text, TextField field);

// The first `length` characters of `text`, never parting a surrogate pair.
QString cutToLength(const QString& text, int length);

// "この欄には 24 文字までしか入りません。…": what the editors say when they cut a text.
QString cutTextMessage(TextField field);

} // namespace vellorin
