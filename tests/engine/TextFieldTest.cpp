/*
 * Checks a text field from both sides: edits made on it directly, and text typed through the
 * director's single text input, which feeds the field that was tapped last. A tap attaches a
 * field; a line break, a tap on another field or finish detaches it. The stored text and the shown
 * text are checked apart, since a placeholder or password marks change only what is shown.
 */
#include "engine/ui/TextField.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/TextInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

namespace {

using namespace engine::ui;

class TextFieldTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        field = TextField::create();
        field->setContentSize({200, 40});
        field->setPosition({300, 300});
        field->setPlaceholder("Name your hero");
        group->addWidget(field);
    }
    std::shared_ptr<TextField> field;
};

TEST_F(TextFieldTest, APlaceholderShowsWhileEmpty) {
    EXPECT_EQ(field->shownText(), "Name your hero");
    field->insertText("Ayla");
    EXPECT_EQ(field->shownText(), "Ayla");
    for (int i = 0; i < 4; ++i)
        field->deleteBackward();
    field->deleteBackward();  // nothing left: nothing happens
    EXPECT_EQ(field->shownText(), "Name your hero");
}

TEST_F(TextFieldTest, TheLimitCountsCharactersNotBytes) {
    field->setMaxLength(4);
    field->insertText("勇者");
    // Two of the four places are taken, so the first two of these characters go in and the rest is
    // dropped; the insertion is not refused whole.
    field->insertText("之剑与盾");
    EXPECT_EQ(field->text(), "勇者之剑");
    // One whole character goes, which is three bytes in UTF-8; removing a single byte would leave
    // broken text.
    field->deleteBackward();
    EXPECT_EQ(field->text(), "勇者之");
    field->setText("abcdefg");
    EXPECT_EQ(field->text(), "abcd");
}

TEST_F(TextFieldTest, APasswordShowsOneMarkACharacter) {
    field->setPasswordEnabled(true);
    // Four characters but five bytes, as ä takes two in UTF-8, so a mark for each byte would show
    // five.
    field->insertText("pä55");
    EXPECT_EQ(field->text(), "pä55");
    EXPECT_EQ(field->shownText(), "****");
}

TEST_F(TextFieldTest, ATapAttachesTheInputMethodAndReturnEndsIt) {
    struct Heard : base::Owner {
        std::vector<TextFieldEvent> events;
        void heard(TextField&, TextFieldEvent e) { events.push_back(e); }
    } heard;
    field->addEventListener({&heard, &Heard::heard});
    tap({300, 300});
    EXPECT_TRUE(field->isAttached());
    // The line break ends the input and is not stored. The text before it arrives as one
    // InsertText, ahead of the detach.
    field->insertText("Ayla\n");
    EXPECT_FALSE(field->isAttached());
    EXPECT_EQ(field->text(), "Ayla");
    EXPECT_EQ(heard.events, (std::vector<TextFieldEvent>{TextFieldEvent::AttachWithIme, TextFieldEvent::InsertText,
                                                         TextFieldEvent::DetachWithIme}));
}

TEST_F(TextFieldTest, TheKeyboardTypesIntoTheFieldThatWasTapped) {
    auto other = TextField::create();
    other->setContentSize({200, 40});
    other->setPosition({300, 200});
    group->addWidget(other);
    auto& keyboard = engine::Director::getInstance().textInput();
    tap({300, 300});
    keyboard.text("Ay");
    keyboard.text("la");
    keyboard.backspace();
    EXPECT_EQ(field->text(), "Ayl");
    tap({300, 200});  // the other field takes the keyboard over
    EXPECT_FALSE(field->isAttached());
    keyboard.text("Borin");
    EXPECT_EQ(other->text(), "Borin");
    keyboard.finish();
    EXPECT_FALSE(other->isAttached());
    EXPECT_FALSE(keyboard.active());
    // After finish no field is attached, so this text must not reach the one that held the
    // keyboard earlier.
    keyboard.text("lost");
    EXPECT_EQ(field->text(), "Ayl");
}

TEST_F(TextFieldTest, AnEditBoxTakesTouchesAtItsOwnPriority) {
    // The group lies over the box and swallows what it takes; the box, served first, still gets its tap.
    auto box = EditBox::create();
    box->setContentSize({200, 40});
    box->setPosition({300, 100});
    // The box hangs on the scene and not in the group, so it competes with the whole group for a
    // touch.
    scene->addChild(box);
    auto cover = Button::create();
    cover->setContentSize({400, 100});
    cover->setPosition({300, 100});
    group->addWidget(cover);
    group->setLocalZOrder(5);  // drawn over the box
    tap({300, 100});
    EXPECT_FALSE(box->isAttached());
    // More negative is served first. Before this the cover took the tap, as the check above shows.
    box->setTouchPriority(-500);
    tap({300, 100});
    EXPECT_TRUE(box->isAttached());
}

// A field whose look wraps sets a long text in lines of its width, from its top, and keeps the last lines in view
// once they are more than it holds; a plain field keeps one line.
TEST_F(TextFieldTest, AWrappingFieldSetsALongTextInLines) {
    const std::string board = "The guild president forgot the daily medicine and is feeling, so, so, cheerful!";
    // Looks the label up afresh on each call, so no check after a change of look or size rests on
    // a label found earlier. It gives null when the field has no label child, hence the ASSERT
    // before the first use.
    auto shown = [&] {
        for (const auto& child : field->children())
            if (auto label = std::dynamic_pointer_cast<Label>(child)) return label;
        return std::shared_ptr<Label>();
    };
    field->setText(board);
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->textLayout().lineCount, 1) << "a plain field keeps one line";
    TextLook look;
    look.wrap = true;
    field->setContentSize({300, 120});
    field->setLook(look);
    const auto label = shown();
    EXPECT_GT(label->textLayout().lineCount, 1);
    EXPECT_FALSE(label->overflows());
    EXPECT_LE(label->contentSize().width, 300);
    // The label's top edge is its position plus its height; in a field 120 high it stands 8 below
    // the top, at 112.
    EXPECT_NEAR(label->position().y + label->contentSize().height, 120 - 8, 0.5) << "from the field's top";
    field->setContentSize({300, 30});
    // The label's lower edge sits on the field's, so lines that do not fit in 30 run out at the
    // top.
    EXPECT_EQ(shown()->position().y, 0) << "the last lines in view";
}

}  // namespace
