#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/color.h"
#include "lobby/shell/kit/tables.h"
#include "ui/node.h"
#include "ui/scroll_view.h"

// What the views of the records room share.
namespace FreshLobbyRuntime {

inline constexpr Color kRecordsSelected = Color::Bytes(29, 105, 75);
inline constexpr float kRecordsMargin = 24.0f;

constexpr Color RecordRowShade(int index) {
    return index % 2 == 0 ? Color::Bytes(18, 45, 36, 225) : Color::Bytes(22, 52, 42, 225);
}

struct Metric {
    Metric(std::string_view label, std::string value) : label(label), value(std::move(value)) {}
    Metric(std::string_view label, int value) : label(label), value(std::to_string(value)) {}

    std::string_view label;
    std::string value;
};

/// A card over a share of the view, a gap away from its neighbours.
ui::Node RecordsCard(ui::Node view, std::string_view name, const ui::Rect& share,
                     std::string_view title, std::string_view sub);
/// The part of a card under its title.
ui::Node CardBody(ui::Node card);

/// Figures side by side, each over its caption.
void AddInlineMetrics(ui::Node card, std::initializer_list<Metric> metrics);
/// Rows of a label and a value that share the card's height.
void AddRecordMetrics(ui::Node card, std::initializer_list<Metric> metrics,
                      std::string_view rowName = "Metric");
/// What a card says in place of an empty list.
void AddEmptyText(ui::Node card, std::string_view text);

/// A header along the top of `area`, and under it the list for the rows.
ui::ScrollView AddTable(ui::Node area, std::string_view listName, ColumnWidths widths,
                        const std::vector<std::string>& titles);
/// A striped row, called `name` plus its index.
ui::Node AddTableRow(ui::Node slot, std::string_view name, int index, ColumnWidths widths,
                     const std::vector<std::string>& cells);

/// "+12", "0", "-7".
std::string SignedNumber(int value);
/// Millions of won: "9,500백만원", and from 10,000 on "123.45억원".
std::string MoneyMillion(int amount);

}  // namespace FreshLobbyRuntime
