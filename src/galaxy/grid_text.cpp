/*
 * Turns a grid into one line of text and back. Writing and reading share the heading, the text
 * mark and the cell limit, so a change to one side needs the same change on the other. Reading is
 * all or nothing: one bad cell fails its row, and that fails the whole grid.
 */
#include "galaxy/grid_text.h"

#include <cmath>

#include "platform/text.h"

namespace suns {
namespace {

// Demanded as well as written, so a changed heading makes every earlier text unreadable.
constexpr std::string_view heading = "300x500:";
constexpr char text_mark = '\'';

/// Far beyond what play can reach, and low enough that no rule's arithmetic overflows on a hand-edited value.
constexpr double largest_cell = 1e100;

/// The text of a text column, null for every other.
std::string RowCells::*text_in(int column) {
    switch (column) {
        case column::name: return &RowCells::name;
        case column::owner_name: return &RowCells::owner_name;
        case column::guild_name: return &RowCells::guild_name;
        default: return nullptr;
    }
}

void append_cell(std::string& text, const RowCells& row, int column) {
    // A text column still holding `no_name` falls through to its number, and is left empty when
    // that is 0.
    if (const auto name = text_in(column); name && row.*name != no_name) {
        // The encoding must keep `,` and `/` out of the text, since reading splits before it
        // decodes.
        text += text_mark + url_encode(row.*name);
    } else if (const double number = row.numbers[column]; number != 0 && !std::isnan(number)) {
        text += exact_number_text(std::clamp(number, -largest_cell, largest_cell));
    }
}

bool read_cell(std::string_view text, RowCells& row, int column) {
    // The cell keeps its default from the new grid: 0, or `no_name` for a text.
    if (text.empty()) return true;
    if (text.front() == text_mark) {
        std::optional<std::string> bytes = url_decode(text.substr(1));
        // A text where a number belongs counts as 0.
        if (const auto name = text_in(column); name && bytes) row.*name = *bytes;
        return bytes.has_value();
    }
    const std::optional<double> number = parse_number(text);
    if (number) row.numbers[column] = std::clamp(*number, -largest_cell, largest_cell);
    return number.has_value();
}

bool read_row(std::string_view text, RowCells& row) {
    // Empty pieces must be kept, or a row with zeros would come up short in the count below.
    const std::vector<std::string_view> cells = string_split(",", text, EmptyPieces::keep);
    if (cells.size() != column::count) return false;
    for (int column = 0; column < column::count; ++column) {
        if (!read_cell(cells[column], row, column)) return false;
    }
    return true;
}

}  // namespace

std::string grid_text(const Grid& grid) {
    std::string text(heading);
    for (Row row = 0; row < row_count; ++row) {
        if (row > 0) text += '/';
        for (int column = 0; column < column::count; ++column) {
            if (column > 0) text += ',';
            append_cell(text, grid.cells(row), column);
        }
    }
    return text;
}

std::optional<Grid> parse_grid(std::string_view text) {
    if (!text.starts_with(heading)) return std::nullopt;
    const std::vector<std::string_view> rows = string_split("/", text.substr(heading.size()), EmptyPieces::keep);
    if (rows.size() != row_count) return std::nullopt;
    Grid grid;
    for (Row row = 0; row < row_count; ++row) {
        if (!read_row(rows[row], grid.cells(row))) return std::nullopt;
    }
    return grid;
}

}  // namespace suns
