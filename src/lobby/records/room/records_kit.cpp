/*
 * Supplies the common building blocks of the records views: cards, metric tiles, label and value
 * rows, tables and number texts. A view makes a card first and passes it to one of the metric
 * helpers, which finds the area under the title through CardBody(). Tables are given that area
 * directly and return the scroll view, which the caller then fills with rows.
 */
#include "lobby/records/room/records_kit.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "core/number_text.h"
#include "lobby/shell/kit/widgets.h"

namespace FreshLobbyRuntime {

// Each card is inset by 7 on every side, so two cards that share an edge end up 14 apart.
ui::Node RecordsCard(ui::Node view, std::string_view name, const ui::Rect& share,
                     std::string_view title, std::string_view sub) {
    const ui::Node card =
        Card(view, name).Anchor(share.x, share.y, share.Right(), share.Top()).Inset(7);
    SectionTitle(card, title, sub);
    return card;
}

// Adds a new group on each call and does not look for an earlier one. Calling it twice on a card
// gives two bodies over the same area, which is how an empty text comes to lie over a table or
// column.
ui::Node CardBody(ui::Node card) {
    return card.AddGroup("Body").Inset(kRecordsMargin, 22, kRecordsMargin, 72);
}

void AddInlineMetrics(ui::Node card, std::initializer_list<Metric> metrics) {
    // The tiles share the width equally, so the number of metrics decides how wide each one is.
    const ui::Node row = CardBody(card).Row({.spacing = 12, .share = true});
    for (const Metric& metric : metrics) {
        const ui::Node tile = row.AddPanel("InlineMetric", RecordRowShade(0)).Rounded(kRowCorner);
        FitText(tile, "MetricValue", metric.value, Bold(32, palette::kAccent))
            .Anchor(0, 0.4f, 1, 0.94f)
            .Inset(22, 0, 22, 0);
        FitText(tile, "MetricLabel", metric.label, Plain(16, palette::kMuted))
            .Anchor(0, 0.1f, 1, 0.4f)
            .Inset(22, 0, 22, 0);
    }
}

void AddRecordMetrics(ui::Node card, std::initializer_list<Metric> metrics,
                      std::string_view rowName) {
    const ui::Node rows = CardBody(card).Column({.spacing = 8, .share = true});
    for (const Metric& metric : metrics) {
        const ui::Node row =
            rows.AddPanel(rowName, Color::Bytes(18, 45, 36, 218)).Rounded(kRowCorner);
        FitText(row, "Label", metric.label, Plain(18, palette::kMuted))
            .Anchor(0, 0, 0.39f, 1)
            .Inset(20, 0, 0, 0);
        FitText(row, "Value", metric.value, Bold(20, palette::kInk, ui::kRight))
            .Anchor(0.39f, 0, 1, 1)
            .Inset(0, 0, 20, 0);
    }
}

void AddEmptyText(ui::Node card, std::string_view text) {
    FitText(CardBody(card), "Empty", text, Plain(20, palette::kMuted, ui::kCenter));
}

// Titles and widths are matched by index. The header takes the top 40 and the list starts at 44,
// which leaves a gap of 4.
ui::ScrollView AddTable(ui::Node area, std::string_view listName, ColumnWidths widths,
                        const std::vector<std::string>& titles) {
    const ui::Node header = area.AddGroup("Header").TopStrip(0, 40);
    for (int i = 0; i < Count(titles); ++i)
        Cell(header, titles[i], i, widths, true).Tint(palette::kMuted).AutoSize(kSmallestText, 16);
    return ui::MakeScrollView(area.AddGroup(listName).Inset(0, 0, 0, 44));
}

// The index names the row and also picks its stripe, so it should be the row's position in the
// list.
ui::Node AddTableRow(ui::Node slot, std::string_view name, int index, ColumnWidths widths,
                     const std::vector<std::string>& cells) {
    const ui::Node row =
        slot.AddPanel(fmt::format("{}{}", name, index), RecordRowShade(index)).Rounded(kRowCorner);
    for (int i = 0; i < Count(cells); ++i)
        Cell(row, cells[i], i, widths).AutoSize(kSmallestText, 17);
    return row;
}

// Only positive values get a sign added: a negative number brings its own, and zero has none.
std::string SignedNumber(int value) {
    return fmt::format("{}{}", value > 0 ? "+" : "", value);
}

std::string MoneyMillion(int amount) {
    if (amount < 10'000) return FormatNumber(amount, "N0") + "백만원";
    // One 억 is 100 million, hence the division by 100. It is done in floating point to keep the
    // decimals, and trailing zeros are dropped: 12,350 gives "123.5억원" and 10,000 gives "100억원".
    return FormatNumber(amount / 100.0, "0.##") + "억원";
}

}  // namespace FreshLobbyRuntime
