/*
 * Builds two warm-up slots under the bullpen heading, then fills them from the list of warming
 * relievers. Show decides who occupies each slot and whether he is ready, and Animate reads that
 * stored state to move the ball and rock the pitcher's dot. Show should therefore run whenever the
 * list changes, while Animate needs only the game clock. With an empty list the idle text takes
 * the place of the lane.
 */
#include "match_screen/broadcast/bullpen_lane.h"

#include <algorithm>
#include <cmath>

#include "core/lists.h"
#include "core/numbers.h"
#include "match_screen/widgets.h"

namespace broadcast {
namespace {

ui::Node CreateBullpenMarker(ui::Node lane, std::string_view name, float x, Color color,
                             std::string_view label) {
    const ui::Node marker = Dot(lane, name, color, {x, 0.5f}, 21.0f);
    marker.AddText("Label", label, Bold(kSmallestTextSize, kWhite, ui::kCenter));
    return marker;
}

}  // namespace

BullpenLane::BullpenLane(ui::Node panel, ManagerControls& manager) {
    Text(panel, "BullLabel", "불펜 현황", Bold(12, Rgb(0x4AB57A)), {0.07f, 0.505f, 1, 0.54f});
    idleText_ = Text(panel, "BullText", "불펜 대기 중...", Plain(13, Rgb(0xA4B7B2, 220)),
                     {0.07f, 0.46f, 0.96f, 0.5f});
    lane_ = Panel(panel, "BullpenWarmup", Rgb(0x0D1B1C, 235), {0.05f, 0.035f, 0.96f, 0.495f})
                .Visible(false);
    // The slots are parented to lane_, so it has to exist first. Hiding lane_ later hides both
    // slots with it.
    for (int index = 0; index < Count(slots_); ++index) BuildBullpenSlot(index, manager);
}

void BullpenLane::BuildBullpenSlot(int index, ManagerControls& manager) {
    BullpenSlotUi& slot = slots_[index];
    slot.root = Panel(lane_, fmt::format("WarmupSlot_{}", index), Rgb(0x112121, 235),
                      index == 0 ? Box{0, 0.52f, 1, 1} : Box{0, 0, 1, 0.48f})
                    .Rounded(6);
    slot.nameText =
        Text(slot.root, "Name", "-", Bold(14, Rgb(0xE1EDE8)), {0.05f, 0.78f, 0.67f, 0.96f});
    slot.statusText = Text(slot.root, "Status", "", Bold(12), {0.05f, 0.63f, 0.67f, 0.78f});
    // The handler holds a reference to the slot and reads slot.pitcher when pressed, so it deploys
    // whoever Show put there last. This ties the button to the slot's address: the BullpenLane
    // must stay where it was constructed for as long as the button can be pressed.
    slot.deployButton =
        Button(slot.root, "Deploy", "투입", Bold(13, kOnMint), kMint, {0.7f, 0.68f, 0.95f, 0.92f},
               [&slot, &manager] { manager.DeployPitcher(slot.pitcher); });

    const ui::Node lane =
        Panel(slot.root, "Lane", Rgb(0x182B2A, 220), {0.05f, 0.3f, 0.95f, 0.58f}).Rounded(4);
    slot.pitcherMarker = CreateBullpenMarker(lane, "Pitcher", 0.06f, Rgb(0x32AC70), "P");
    CreateBullpenMarker(lane, "Catcher", 0.94f, Rgb(0x536669), "C");
    slot.ballMarker = Dot(lane, "Ball", kWhite, {0.12f, 0.5f}, 7.0f);

    slot.progressFill = Panel(
        Panel(slot.root, "Progress", Rgb(0x273937), {0.05f, 0.13f, 0.75f, 0.2f}), "Fill", kWhite);
    slot.percentText =
        Text(slot.root, "Percent", "", Bold(12, kWhite, ui::kRight), {0.76f, 0.06f, 0.95f, 0.28f});
}

void BullpenLane::Show(const std::vector<RelieverReadiness>& warming) {
    constexpr Color kWarm = Rgb(0x5CE7A3);
    idleText_.Visible(warming.empty());
    lane_.Visible(!warming.empty());
    for (int index = 0; index < Count(slots_); ++index) {
        BullpenSlotUi& slot = slots_[index];
        // Slots follow the order of the list. With one reliever warming, slot 1 gets a null
        // pitcher and is hidden, and entries past the second are not shown.
        slot.pitcher = index < Count(warming) ? warming[index].pitcher : nullptr;
        slot.root.Visible(slot.pitcher != nullptr);
        if (!slot.pitcher) continue;

        const float readiness = Clamp01(warming[index].readiness);
        // This compares with the threshold RelieverReadiness::kWarm; the local kWarm above is only
        // a colour.
        slot.ready = readiness >= RelieverReadiness::kWarm;
        slot.nameText.Text(slot.pitcher->name);
        slot.statusText.Text(slot.ready ? "준비 완료" : "몸 푸는 중")
            .Tint(slot.ready ? Rgb(0x52DA97) : kSage);
        // A sliver of 2% stays visible even at zero readiness, while the percentage text still
        // gives the real value.
        slot.progressFill.Anchor(0, 0, std::max(readiness, 0.02f), 1)
            .Tint(slot.ready ? kWarm : Rgb(0x39D38E));
        slot.percentText.Text(PercentText(readiness)).Tint(slot.ready ? kWarm : kSage);
        Paint(slot.deployButton, slot.ready ? kMint : Rgb(0x347654));
    }
}

void BullpenLane::Animate(float gameSeconds) const {
    for (int index = 0; index < Count(slots_); ++index) {
        const BullpenSlotUi& slot = slots_[index];
        if (!slot.pitcher) continue;
        // The ball crosses from 0.12 to 0.88 of the lane, between the two dots, once every 1 /
        // 0.78, or about 1.28, game seconds. The 0.37 offset per index keeps the two slots from
        // throwing in step. A ready pitcher has a flight of 0, so his ball rests beside him and
        // his dot stands upright.
        const float flight =
            slot.ready ? 0.0f : Smooth01(Repeat(0.37f * index + 0.78f * gameSeconds, 1.0f));
        slot.ballMarker.Anchor({0.12f + 0.76f * flight, 0.5f});
        slot.pitcherMarker.Rotate(slot.ready ? 0.0f : 7.0f * std::sin(4.9f * gameSeconds + index));
    }
}

}  // namespace broadcast
