/*
 * Lists the technologies in one scrolling column, worked out afresh each frame from the viewed
 * planet's research level and the scroll. The table holds the texts and figures;
 * `run_research_page` places entry after entry, `draw_entry` paints a bar and four lines of text,
 * and `last_line` picks the closing one. Nothing is stored about what has been reached: it follows
 * from comparing the level with an entry's threshold.
 */
#include "platform/text.h"
#include "views/planet_pages.h"

namespace suns {
namespace {

// How far the page moves per step of the scroll: a scroll of 100 shifts it up by 400.
constexpr double scroll_factor = 4;

/// A technology, reached at a research level. Its bonus figure is the level times `factor`.
struct Technology {
    double threshold;
    std::string_view mark;
    std::string_view name;
    std::string_view description;
    std::string_view pending;  ///< The last line while the level is below the threshold.
    std::string_view reached;  ///< What the bonus figure follows once it is reached.
    std::string_view bonus_end;
    double factor;  ///< 0: no figure.
    double bar_height;
};

// `mark` writes out the threshold for the reader, while the number alone decides, so the two must
// be changed together.
constexpr std::array<Technology, 10> technologies{{
    {10, "/10)", "Laser technology ", "Description: Laser Weapons Upgrade", "", "(Damage : +", " %)", 1, 40},
    {20, "/20)", "Shield technology ", "Description: Provides better protection", "", "(Shield : +", " %)", 2, 50},
    {30, "/30)", "Ship hull technology ", "Description: Improvement of the alloy of the ", "ship's hulls",
     "ship's hulls (Resistance : +", " %)", 3, 40},
    {40, "/40)", "Pulse reactor ", "Description: Improves speed from your ", "spaceships", "spaceships (Speed : +",
     " %)", 3, 40},
    {50, "/50)", "Scanner technology ", "Description: Allows efficient analysis", "Other planets and their statistics",
     "Other planets and their statistics (Scan : +", " %)", 3, 40},
    {60, "/60)", "Spatial distortion technology ", "Description: Allows to distort the space",
     "Dramatically reduces travel times", "Dramatically reduces travel times(Speed : +", " %)", 4, 50},
    {70, "/70)", "Electromagnetic technology ", "Description: Power gain against the ", "enemy shields",
     "enemy shields(Stun : +", " %)", 5, 40},
    {80, "/80)", "Nanite technology ", "Description: Rocket improvement", "And on-board computers",
     "And on-board computers(damage : +", " %)", 6, 40},
    {90, "/90)", "Plasma Technology ", "Description: Devastating energy", "Able to bring down fleets",
     "Able to bring down fleets (damage : +", " %)", 7, 40},
    {100, "/100)", "Graviton technology ", "Description: Improvement of", "All technologies", "All technologies", "", 0,
     40},
}};

std::string last_line(const Technology& technology, double level) {
    // A level equal to the threshold counts as reached. At level 25 the shield entry gives 25 * 2,
    // a bonus of 50.
    if (level < technology.threshold) return std::string(technology.pending);
    if (technology.factor == 0) return std::string(technology.reached);
    return std::string(technology.reached) + number_text(level * technology.factor) + std::string(technology.bonus_end);
}

void draw_entry(Ui& ui, const PanelLayout& panel, const Technology& technology, double level, double top) {
    ui.canvas.box({panel.left, top, panel.right + 10, top + technology.bar_height}, {ui.second_color});
    Words words = page_words(ui, panel);
    words.color = level >= technology.threshold ? ui.second_color : colors::red;
    text_line(ui, {panel.text, top + 70}, technology.name, words);
    text_line(ui, {panel.text, top + 120}, "Level required : (" + number_text(level) + std::string(technology.mark),
              words);
    text_line(ui, {panel.text, top + 170}, technology.description, words);
    text_line(ui, {panel.text, top + 220}, last_line(technology, level), words);
}

}  // namespace

void run_research_page(World& world, Ui& ui, const PanelLayout& panel) {
    page_scroll_bar(world, ui, panel);
    const double level = world.viewed_planet().research();
    const double up = scroll_factor * world.menus.scroll;
    for (std::size_t entry = 0; entry < technologies.size(); ++entry) {
        // Entries stand 250 apart, which leaves room for the lowest text at 220: unscrolled, the
        // first starts at 417 and the tenth at 2667.
        draw_entry(ui, panel, technologies[entry], level, 417 + 250 * static_cast<double>(entry) - up);
    }
    // Closes the list where an eleventh entry would start, 417 + 250 * 10; a longer table needs it
    // moved.
    ui.canvas.box({panel.left, 2917 - up, panel.right + 10, 2957 - up}, {ui.second_color});
    // Painted last, so that entries scrolled up to the title pass beneath it.
    scrolling_page_title(ui, panel, "Research and development");
}

}  // namespace suns
