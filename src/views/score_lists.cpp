/*
 * Draws the two player tables and handles the touches on the highscores. Each frame turns the
 * carrier's records into text cells, measures them to place the columns and then draws row by row,
 * so nothing of the layout is kept between frames. Drawing and touches ask the same functions for
 * a row's line and an icon's place, and so cannot drift apart. The highscores also take over the
 * player's invitation; the member list adds scrolling under a fixed header.
 */
#include "views/score_lists.h"

#include <cmath>

#include "galaxy/fonts.h"
#include "galaxy/images.h"
#include "platform/text.h"
#include "views/players_menu.h"

namespace suns {
namespace {

constexpr double sort_reach = 40;
constexpr double icon_height = 30;  ///< Above the line that a row's texts stand on.
constexpr double icon_offset = 20;  ///< Right of its column's start.
constexpr double portrait_shift = 45;

// The order of `columns`, `header_words` and the cells of `cells_of`, which are all indexed by
// these values: a new column needs its entry in each, at the same place.
enum Column { place, name, score, resources, ship, research, defence, guild_name, column_count };

/// The columns that portrait rooms have space for.
constexpr int portrait_columns = score + 1;

struct ColumnLook {
    std::optional<ScoreSort> sort;  ///< What a touch on its icon sorts by.
    const Image* icon;
    int frame;
    double icon_scale;
    double least_width;
    double least_portrait_width;
};

constexpr std::array<ColumnLook, column_count> columns{{
    {std::nullopt, nullptr, 0, 0, 0, 30},
    {std::nullopt, nullptr, 0, 0, 250, 300},
    {ScoreSort::score, &trophy_image, 0, 0.5, 180, 300},
    {ScoreSort::resources, &stat_icons, 0, 0.3, 180, 10},
    {ScoreSort::ships, &stat_icons, 1, 0.3, 180, 10},
    {ScoreSort::research, &stat_icons, 2, 0.3, 180, 10},
    {ScoreSort::defence, &stat_icons, 3, 0.3, 180, 10},
    {std::nullopt, nullptr, 0, 0, 180, 10},
}};

using Cells = std::array<std::string, column_count>;

/// The header row's words, which the icons stand for.
const Cells header_words{"", "name", "score", "RESS", "SHIP", "SCIENCE", "DEF", "guildname"};

Cells cells_of(const ScoreRecord& line) {
    return {line.place,
            line.name,
            number_text(line.score),
            resources_cell(line.resources),
            number_text(line.ship),
            number_text(line.research),
            number_text(line.defence),
            line.guild_name};
}

struct Table {
    std::vector<Cells> rows;  ///< The header first.
    std::array<double, column_count> start{};
    std::array<double, column_count> width{};
    int shown = column_count;
    Font font = main_font;
};

// Puts the header among the rows first, so that its words count in the widths too. A column is as
// wide as its widest text, but no narrower than its least width. In landscape from x 0, with
// places 20 wide and short texts elsewhere, the names start at 0 + 20 + 30 = 50, the scores at 50
// + 250 + 10 = 310 and the resources at 310 + 180 = 490.
Table lay_out(const World& world, std::span<const ScoreRecord> lines, double x) {
    const bool portrait = world.view.portrait;
    Table table;
    table.font = portrait ? small_font : main_font;
    table.shown = portrait ? portrait_columns : column_count;
    table.rows.push_back(header_words);
    for (const ScoreRecord& line : lines) table.rows.push_back(cells_of(line));

    for (int column = 0; column < column_count; ++column) {
        double& width = table.width[column];
        width = portrait ? columns[column].least_portrait_width : columns[column].least_width;
        for (const Cells& row : table.rows) {
            width = std::max(width, world.platform.typeface.width(row[column], table.font));
        }
    }
    const double left = x - (portrait ? portrait_shift : 0);
    table.start[place] = left;
    table.start[name] = left + table.width[place] + 30;
    table.start[score] = table.start[name] + table.width[name] + 10;
    for (int column = score + 1; column < column_count; ++column) {
        table.start[column] = table.start[column - 1] + table.width[column - 1];
    }
    return table;
}

/// Where a column's icon, and its touch, stands on a row.
Vec2 icon_place(const Table& table, int column, double line) {
    return {table.start[column] + icon_offset, line - icon_height};
}

/// `scrolled` moves the separator, and the texts of every row but the header.
void draw_row(World& world, Canvas& canvas, const Table& table, std::size_t index, double line, double scrolled = 0) {
    const Cells& row = table.rows[index];
    const bool is_header = index == 0;
    const Color color = is_header ? world.view.first_color : world.view.second_color;
    canvas.box({0, line - scrolled + 2, world.camera.room.x, line - scrolled + 5}, {world.view.second_color});
    if (!is_header) line -= scrolled;

    const TextStyle style{.font = table.font, .color = color, .valign = VAlign::bottom};
    TextStyle place_style = style;
    place_style.align = Align::right;
    if (!is_header) canvas.text({table.start[place] + table.width[place] + 5, line}, row[place], place_style);
    // Header columns without an icon, the name and the guild, fall to the text branch and show
    // their words.
    for (int column = name; column < table.shown; ++column) {
        const ColumnLook& look = columns[column];
        // Only the header row holds icons: a player's text that reads like a header word is still his text.
        if (is_header && look.icon) {
            canvas.image(*look.icon, look.frame, icon_place(table, column, line),
                         {.scale = look.icon_scale, .tint = world.view.first_color});
        } else {
            canvas.text({table.start[column], line}, row[column], style);
        }
    }
}

/// The line that the texts of a row stand on.
double line_of(const Table& table, std::size_t index, double y) {
    // At y 50 the header stands on 75, and each further row one line height lower.
    return y + 25 + static_cast<double>(index) * table.font.line_height();
}

// Each row takes touches in its sortable columns, not only the header. The loops run on after a
// hit, but a touch near two rows just stores the same sort twice: the sortable columns shown start
// at least 180 apart, more than twice the reach.
void run_sort_taps(World& world, const Table& table, std::size_t rows, double y) {
    const Touch touch = world.touch();
    if (!touch.held) return;
    for (std::size_t index = 0; index < rows; ++index) {
        const double line = line_of(table, index, y);
        for (int column = score; column < table.shown; ++column) {
            const std::optional<ScoreSort> sort = columns[column].sort;
            if (!sort || !touch.held_near(icon_place(table, column, line), sort_reach)) continue;
            world.menus.sort = *sort;
            dismiss_carrier(world.sector);
        }
    }
}

// The player's figures are rounded down before the comparison: a total of 1234.7 matches a record
// of 1234. One figure that has changed since the list was made is enough for the row to go
// unrecognised.
bool is_players_own(const World& world, const ScoreRecord& line) {
    const Scores& scores = world.scores;
    return line.name == world.player.name && line.score == std::floor(scores.total) &&
           line.resources == std::floor(scores.valid.resources) && line.ship == std::floor(scores.valid.ships) &&
           line.research == std::floor(scores.valid.research) && line.defence == std::floor(scores.valid.defence);
}

}  // namespace

std::string resources_cell(double resources) {
    constexpr double million = 1'000'000;
    // Above a million the sum is given in whole millions: 3,200,000 becomes 3.2 and then 3.
    // Exactly 1,000,000 falls to the next line.
    if (resources > million) return "> " + number_text(std::round(resources / million)) + " M";
    return resources > 0 ? "< 1 M" : "";
}

std::optional<Invitation> invitation_for(const World& world, std::span<const ScoreRecord> lines) {
    std::optional<Invitation> found;
    for (const ScoreRecord& line : lines) {
        // No early exit: should several rows match, the last invitation counts.
        if (line.invitation && is_players_own(world, line)) found = line.invitation;
    }
    return found;
}

void draw_highscores(World& world, Canvas& canvas, const Carrier& carrier) {
    constexpr double x = list_corner.x;
    constexpr double y = list_corner.y;
    const Table table = lay_out(world, carrier.scores, x);
    for (std::size_t index = 0; index < table.rows.size(); ++index) {
        draw_row(world, canvas, table, index, line_of(table, index, y));
    }
    run_sort_taps(world, table, table.rows.size(), y);
    // When no row brings one, the player's fields keep what they held.
    if (const std::optional<Invitation> invitation = invitation_for(world, carrier.scores)) {
        world.player.invited_by_name = invitation->guild_name;
        world.player.invited_by = invitation->guild;
    }
}

void draw_member_list(World& world, Canvas& canvas, const Carrier& carrier) {
    constexpr double x = list_corner.x;
    constexpr double y = list_corner.y;
    const Table table = lay_out(world, carrier.scores, x);
    // With the scroll bar at its top the members stand where the highscores do. Scrolled, they go under the header
    // rather than over it.
    const double scrolled = (std::max(world.menus.scroll, 1.0) - 1) * 10;
    // A row is left out as soon as it would stand above this line. At scroll 4 the rows move up by
    // (4 - 1) * 10 = 30: with a line height of 40 the first member goes, and the second stands 10
    // below the line.
    const double first_line = line_of(table, 1, y);
    draw_row(world, canvas, table, 0, line_of(table, 0, y));
    for (std::size_t index = 1; index < table.rows.size(); ++index) {
        const double line = line_of(table, index, y);
        if (line - scrolled >= first_line) draw_row(world, canvas, table, index, line, scrolled);
    }
}

}  // namespace suns
