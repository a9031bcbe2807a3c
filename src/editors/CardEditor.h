#pragma once

#include "datafiles/MeaningTables.h"
#include "widgets/FieldTextBox.h"
#include "widgets/PictureTurns.h"
#include "widgets/ToolWindow.h"

#include <QCoro/QCoroTask>
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QScrollArea;

namespace vellorin {

class BarSurface;
class LabelButton;
class PictureSurface;
class RenameBox;
struct ProgramData;

// The card back is edited as card 26, after the 25 runes.
constexpr int cardBackButton = runeCardCount + 1;

// The texts of a card, each the entry of one meaning file (file number = kind + 1).
enum class CardText { Name = 0, Upright = 1, Reversed = 2, Common = 3 };
constexpr int cardTextKindCount = 4;

// The pictures of a card: vertical upright (P) and reversed (N), horizontal upright (L) and
// reversed (R).
enum class CardPicture {
    VerticalUpright = 0,
    VerticalReversed = 1,
    HorizontalUpright = 2,
    HorizontalReversed = 3
};
constexpr int cardPictureKindCount = 4;

// "カード設定": everything the program knows of a rune card: its name and its meanings, its
// four pictures, and the caption of its button; the card back's pictures too. A text goes to
// its meaning file with "意味保存", a picture to its file with "画像保存"; the pictures come
// and go through the clipboard and are turned here, so that the reversed and horizontal
// pictures of a card are made from its upright one. Captions are kept when the window
// closes.
class CardEditor final : public ToolWindow {
    Q_OBJECT

public:
    CardEditor(ProgramData& program, QWidget* owner);
    ~CardEditor() override;

    void applyWindowFonts() override;

    // The card chosen (1..25, or the back), the text and the picture kind shown.
    int currentCard() const { return card; }
    CardText textKind() const { return text; }
    CardPicture pictureKind() const { return picture; }
    const QImage& shownPicture() const { return shown; }
    // A picture is being turned: the card, the picture kinds and the picture buttons wait.
    bool turning() const { return turn.has_value(); }
    // Typed or pictured since the text or the picture was last read or saved.
    bool hasUnsavedText() const;
    bool hasUnsavedPicture() const { return pictureEdited; }
    bool settleEdits() override;

    QLabel* guidance;
    BarSurface* cardPanel;
    std::array<LabelButton*, cardBackButton + 1> cardButtons{}; // 1..25 runes, 26 the back
    RenameBox* renameBox;
    std::array<LabelButton*, cardTextKindCount> textKindButtons{};
    FieldTextBox* textBox;
    LabelButton* pasteTextButton;
    LabelButton* copyTextButton;
    LabelButton* clearTextButton;
    LabelButton* saveMeaningButton;
    std::array<LabelButton*, cardPictureKindCount> pictureKindButtons{};
    // The picture at its own size, centred in its frame.
    QScrollArea* pictureFrame;
    PictureSurface* pictureSurface;
    QLabel* widthCaption;
    QLabel* widthReadout;
    QLabel* heightCaption;
    QLabel* heightReadout;
    // Said when the picture's size is not that of the other cards' pictures of its kind.
    QLabel* sizeWarning;
    std::array<LabelButton*, 3> turnButtons{}; // by PictureTurn
    LabelButton* pastePictureButton;
    LabelButton* copyPictureButton;
    LabelButton* clearPictureButton;
    LabelButton* savePictureButton;

signals:
    // A picture file of the card was written.
    void pictureSaved(int card);

protected:
    // Ctrl+S: saves the text and the picture, whichever is not saved.
    void saveEdits() override;
    // The button captions are kept.
    void leaving() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Which unsaved edits a choice would drop.
    enum class Edits { Text, Picture, Both };
    struct Turn {
        QSize sourceSize;
        PictureTurn turn;
        int generation;
    };

    void createControls();
    void createCardPanel();
    void placeControls();
    LabelButton* addButton(const QString& caption, QWidget* surface,
                           const std::function<void()>& action);

    void cardPressed(int button, Qt::MouseButton mouseButton);
    void chooseCard(int chosen);
    void chooseTextKind(CardText kind);
    void choosePictureKind(CardPicture kind);
    void finishRenaming(const QString& caption);
    // Asks whether to save edits a choice would drop; false when the user keeps them.
    bool settleEdits(Edits edits);

    void showText();
    bool saveMeaning();
    void pasteText();
    void clearText();

    // The picture file of the card and kind, when there is one; otherwise what shows stays.
    void showStoredPicture();
    void showPicture(const QImage& picture);
    void showSize();
    // Says that a picture of `size` is not taken.
    void refusePicture(QSize size);
    void pastePicture();
    void copyPicture();
    void clearPicture();
    bool savePicture();
    void startTurn(PictureTurn turning);
    QCoro::Task<> growTurnedPicture();
    void finishTurn();
    void setTurning(bool on);
    // The size most pictures of the kind have in their files; none without any.
    std::optional<QSize> usualSize() const;

    ProgramData& program;
    int card = cardBackButton;
    CardText text = CardText::Name;
    CardPicture picture = CardPicture::VerticalUpright;
    int renamedButton = 0;
    // The picture shown, and as it was last read or saved.
    QImage shown;
    QImage stored;
    bool pictureEdited = false;
    std::optional<Turn> turn;
    int turnGeneration = 0;
    QList<QWidget*> commonFontControls;
};

} // namespace vellorin
