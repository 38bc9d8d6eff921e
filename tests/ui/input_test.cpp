/*
 * Checks how pointer and keyboard input reaches the nodes of a page. Buttons and handlers append a
 * word to one shared list, so a test reads off both what fired and in which order. The screen
 * helper plays the user, and hover and drags are brought up to date as frames run, even if the
 * pointer rests.
 */
#include <gmock/gmock.h>

#include "tests/ui/support/screen_test.h"
#include "ui/input.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::Key;
using ui::Node;
using ui::Pointer;

class InputTest : public ScreenTest {
protected:
    // The name serves both for finding the node and as the word heard on a click.
    Node Button(Node parent, const std::string& name, Vec2 at) {
        return parent.AddPanel(name, kWhite)
            .Pin(ui::kBottomLeft, at, {100, 50})
            .OnClick([this, name] { heard.push_back(name); });
    }

    ui::PointerAction Hear(const std::string& event) {
        return [this, event](const Pointer&) { heard.push_back(event); };
    }

    // The handlers hold a handle to the item, which may be destroyed in mid-drag. The end is noted
    // before the item is put back.
    ui::DragHandlers Carry(Node item) {
        return {.begin = [item](const Pointer&) { item.Lift(); },
                .move = [item](const Pointer& pointer) { item.MoveToScreen(pointer.position); },
                .end =
                    [this, item](const Pointer&) {
                        heard.push_back("end");
                        item.PutBack();
                    }};
    }

    std::vector<std::string> heard;
};

TEST_F(InputTest, AClickGoesToTheNearestButtonAndNeedsPressAndReleaseOnIt) {
    const Node row = Button(page, "row", {0, 0}).Width(400);
    row.AddPanel("Stripe", kBlack).Anchor(0, 0, 0.1f, 1);
    const Node cell = Button(row, "cell", {200, 0});
    // The stripe has no click handler of its own, so the click goes up to the row around it.
    screen.Click("Stripe");
    screen.Click(cell);
    screen.Click(row);
    EXPECT_THAT(heard, ElementsAre("row", "cell", "row"));

    heard.clear();
    // The release lands 200 above a button 50 high, so no click results. The disabled cell then
    // swallows its click instead of passing it to the row, and the row's release handler runs
    // early enough to cancel the click.
    screen.DragBy(cell, {0, 200});
    screen.Click(cell.Enabled(false));
    screen.Click(row.OnRelease([](const Pointer&) { ui::CancelClick(); }));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(InputTest, HoverNoticesWhatComesBetweenARestingPointerAndTheNode) {
    const Node card = Button(page, "card", {0, 0}).OnEnter(Hear("enter")).OnLeave(Hear("leave"));
    card.AddPanel("Half", kBlack).Anchor(0.5f, 0, 1, 1);
    screen.MoveTo({10, 10});
    // The pointer moves onto a child that covers the right half of the card. That still counts as
    // being on the card, so no leave is heard.
    screen.MoveTo({90, 10});
    EXPECT_EQ(ui::ControlUnderPointer(), ui::Control::Button);
    // The veil is transparent and still blocks the pointer. The pointer does not move from here
    // on, so the leave and the second enter come from the frames alone.
    const Node veil = page.AddPanel("Veil", kClear);
    screen.RunFrames();
    veil.PassThrough();
    screen.RunFrames();
    EXPECT_THAT(heard, ElementsAre("enter", "leave", "enter"));
}

TEST_F(InputTest, ADropComesBeforeTheEndOfTheDragAndNoClickFollows) {
    const Node list = page.AddGroup("List").Anchor(0, 0, 0.25f, 1).Column();
    // The button is called "click" so that the list shows whether a drag also counted as a click.
    const Node item = Button(list, "click", {});
    item.OnDrag(Carry(item));
    Button(list, "other", {});
    const ui::Rect home = item.ScreenRect();
    page.AddPanel("Slot", kBlack)
        .Anchor(0.5f, 0, 1, 1)
        .OnEnter(Hear("enter"))
        .OnDrop([&](const Pointer& pointer) {
            EXPECT_EQ(pointer.dragged, item);
            EXPECT_EQ(item.ToScreen(ui::kBottomLeft), pointer.position);
            heard.push_back("drop");
        });

    screen.Drag(item, "Slot");
    // A move of 20 is a drag and ends without a click. A move of 5 is too short to be one and
    // counts as a click.
    screen.DragBy(item, {20, 0});
    screen.DragBy(item, {5, 0});
    EXPECT_THAT(heard, ElementsAre("enter", "drop", "end", "end", "click"));
    // The item is back in its old place in the column, above the other button.
    EXPECT_EQ(item.ScreenRect(), home);
}

TEST_F(InputTest, ADragSurvivesItsPageBeingRebuilt) {
    const Node content = page.AddGroup("Content");
    const Node item = Button(content, "item", {});
    item.OnDrag(Carry(item));
    // The drop handler destroys the slot it belongs to and the list the item was lifted from, all
    // before the drag has ended.
    Button(content, "slot", {500, 0}).OnDrop([&](const Pointer&) { content.DestroyChildren(); });
    item.MoveInto(content.AddGroup("List"));
    screen.Drag("item", "slot");
    EXPECT_FALSE(item) << "it goes with the list that it came from";

    const Node next = Button(content, "next", {});
    screen.PressAt(next.OnDrag(Carry(next)).ScreenRect().Center());
    screen.MoveTo({300, 300});
    // The item disappears while the button is still held down. The drag must end all the same,
    // which gives the second "end".
    next.Destroy();
    screen.RunFrames();
    EXPECT_THAT(heard, ElementsAre("end", "end"));
}

TEST_F(InputTest, TheKeyboardStaysInsideAModal) {
    const Node behind = Button(page, "behind", {0, 0}).Focus();
    const Node modal = page.AddPanel("Modal", kClear);
    const Node save = Button(modal, "save", {500, 300});
    Button(modal, "off", {500, 200}).Enabled(false);
    const Node cancel = Button(modal, "cancel", {500, 100});
    // The focused button lies behind the modal, so Enter must not press it. Its name would
    // otherwise be heard below.
    screen.Press(Key::Enter);
    EXPECT_THAT(screen.Operable(), ElementsAre(save, cancel));

    // Down goes from save to cancel past the disabled button, then wraps round to save. Left steps
    // back and wraps as well.
    for (const auto& [key, lands] : {std::pair(Key::Down, save),
                                     {Key::Down, cancel},
                                     {Key::Down, save},
                                     {Key::Left, cancel},
                                     {Key::Tab, save}}) {
        screen.Press(key);
        EXPECT_EQ(ui::Focused(), lands);
    }
    screen.Press(Key::Space);
    // The press is still reported after the button has used it, and it is gone by the next key
    // press.
    EXPECT_TRUE(ui::KeyWentDown(Key::Space));
    EXPECT_THAT(heard, ElementsAre("save"));
    modal.Destroy();
    screen.Press(Key::Tab);
    EXPECT_FALSE(ui::KeyWentDown(Key::Space));
    EXPECT_EQ(ui::Focused(), behind);
}

}  // namespace
