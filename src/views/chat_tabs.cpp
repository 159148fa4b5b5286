#include "views/chat_tabs.h"

#include "galaxy/date_stamp.h"
#include "galaxy/images.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "views/guild_panel.h"
#include "views/players_menu.h"
#include "views/score_lists.h"
#include "views/widgets.h"

namespace suns {
namespace {

constexpr double icon_reach = 40;
constexpr double bar_reach = 70;   ///< Of the send bar, the toggle and the scroll bar.
constexpr double band_reach = 30;  ///< Of the two guild bands.
constexpr double record_gap = 200;
constexpr double message_line_separation = 50;
constexpr double separator_thickness = 6;
constexpr double separator_clearance = 6;  ///< Between a separator and the message below it.
constexpr double message_indent = 110;     ///< Where a message's lines begin, clear of its icons.

std::string_view title_of(OnlineTab tab) {
    switch (tab) {
        case OnlineTab::global_chat: return "Global Communication";
        case OnlineTab::private_chat: return "Private message";
        case OnlineTab::guild: return "Guild Communication";
        case OnlineTab::scores: break;
    }
    return "";
}

void draw_title(const World& world, Ui& ui, double x, double y, bool with_title) {
    band(ui, 0, 0, ui.height() / 15, ui.second_color);
    if (!with_title) return;
    text_line(ui, {x + 10, y}, title_of(world.menus.tab), {.color = ui.first_color, .valign = VAlign::middle});
}

/// How a message is laid out in the room's orientation.
struct MessageLayout {
    MessageLayout(const World& world, const Ui& ui) : portrait(world.view.portrait) {
        // Every line of a message hangs at the indent, clear of its icons: a line that went back to the left edge
        // would run under the envelope and lose its first letter to the edge. Landscape lines end 60 px short of the
        // right edge, clear of the scroll bar; portrait lines end at five sixths of the room's width.
        const double right = portrait ? ui.width() / 1.2 : ui.width() - 60;
        words = {.color = ui.second_color,
                 .valign = VAlign::top,
                 .wrap_width = right - message_indent,
                 .line_separation = message_line_separation};
    }

    /// How far the first line's top stands above the row's line.
    double rise() const { return portrait ? 60 : 42; }

    bool portrait;
    Words words;
};

/// Draws one message of the list and gives the height that its text takes beyond one line.
double draw_message(World& world, Ui& ui, const MessageLayout& layout, const ChatRecord& message, double x,
                    double line) {
    const Vec2 reply{x + 30, line - 15 - (layout.portrait ? 25 : 0)};
    // Once a press: a hold would act again with every answer, and end on whichever message came under it.
    if (button(ui, {.image = mail_image, .at = reply, .scale = 0.5, .reach = icon_reach}, ui.second_color,
               Trigger::press)) {
        world.menus.private_recipient = message.sender;
        world.menus.tab = OnlineTab::private_chat;
        dismiss_carrier(world.sector);
    }
    if (world.menus.tab == OnlineTab::private_chat) {
        const Button trash{.image = bin_image, .at = {x + 80, reply.y}, .scale = 0.3, .reach = icon_reach};
        if (button(ui, trash, colors::white, Trigger::press)) {
            world.requests.destroy_message(message.stamp, message.sender);
            dismiss_carrier(world.sector);
        }
    }
    const std::string text = message_line(message);
    text_line(ui, {x + message_indent, line - layout.rise()}, text, layout.words);
    const int lines = world.platform.typeface.line_count(text, ui.font, layout.words.wrap_width);
    return std::max(lines - 1, 0) * message_line_separation;
}

void draw_messages(World& world, Ui& ui, const Carrier& carrier, double x, double y) {
    const MessageLayout layout(world, ui);
    double height = layout.portrait ? 140 : 90;
    for (std::size_t index = 0; index <= carrier.messages.size(); ++index) {
        const double line = y + height - world.menus.scroll * 10;
        // Only the first row is the header: a message that reads "str" is still a message. The header's title
        // stands in the band at the top, so its row takes no room of the list: an empty row of its own would push
        // the newest message under the lower panel of a low room.
        if (index > 0) {
            const double wrapped = draw_message(world, ui, layout, carrier.messages[index - 1], x, line);
            // A long message pushes the rest down.
            height += ui.font.line_height() + wrapped + record_gap;
        }
        // Each separator stands just above the message after it.
        const double next_top = y + height - world.menus.scroll * 10 - layout.rise();
        const double separator = next_top - separator_clearance - separator_thickness;
        band(ui, 0, separator, separator + separator_thickness, ui.second_color);
    }
    // Over the list, which scrolls up under it.
    draw_title(world, ui, x, y, true);
}

void run_scroll_bar(World& world, const Ui& ui, double bottom) {
    double& scroll = world.menus.scroll;
    const double top = ui.height() / 15;
    Ui track = ui;
    track.touch.held = ui.touch.held && ui.touch.at.y < bottom;  // Below, the pointer is on the send bar.
    scroll_bar(track, {ui.width() - ui.width() / 40, top, ui.width(), bottom}, top + scroll, 30, scroll, top);
    scroll = std::min(scroll, std::max(bottom, 1.0));
}

std::string reply_target(const World& world) {
    const std::optional<PlayerId> target = world.menus.private_recipient;
    return target ? number_text(to_number(*target)) : "";
}

void draw_send_bar(const World& world, Ui& ui, const LowerPanel& panel) {
    const bool is_private = world.menus.tab == OnlineTab::private_chat;
    std::string text = "Send Message = " + world.typed.text();
    if (is_private) text += " @" + reply_target(world);
    band_text(ui, panel.send_bar + 10, text, ui.first_color);
}

void open_send_dialog(World& world) {
    if (world.menus.tab != OnlineTab::private_chat) {
        world.dialog.open({.title = "Send message", .confirm = "Send", .cancel = "Cancel"});
    } else if (world.menus.private_recipient) {
        world.dialog.open({.title = "Send private message", .confirm = "Send", .cancel = "Cancel"});
    }
}

/// The one zone of the lower panel that a touch acts on: where zones overlap, the nearest.
PanelZone zone_under(const World& world, const Touch& touch, const LowerPanel& panel) {
    const double y = touch.at.y;
    const bool guild_tab = world.menus.tab == OnlineTab::guild;
    const bool can_send = world.entry.name_done && world.entry.guild_name_done;
    struct Candidate {
        PanelZone zone;
        double centre;
        double reach;
        bool is_live;
    };
    const std::array candidates{Candidate{PanelZone::send_bar, panel.send_bar + 10, bar_reach, can_send},
                                Candidate{PanelZone::invitation, panel.invitation - 10, band_reach, guild_tab},
                                Candidate{PanelZone::guild_name, guild_name_touch(world, panel), band_reach, guild_tab},
                                Candidate{PanelZone::toggle, panel.toggle, bar_reach, guild_tab}};
    PanelZone nearest = PanelZone::none;
    double nearest_distance = HUGE_VAL;
    for (const Candidate& candidate : candidates) {
        const double distance = std::abs(y - candidate.centre);
        if (candidate.is_live && distance < candidate.reach && distance < nearest_distance) {
            nearest = candidate.zone;
            nearest_distance = distance;
        }
    }
    return nearest;
}

/// The send bar acts for as long as it is held; the guild's bands and toggle once a press.
void run_lower_panel(World& world, const Touch& touch, const LowerPanel& panel) {
    if (!touch.held) return;
    const PanelZone zone = zone_under(world, touch, panel);
    if (zone == PanelZone::send_bar) return open_send_dialog(world);
    if (touch.pressed) press_guild_band(world, zone);
}

}  // namespace

std::string message_line(const ChatRecord& message) {
    return message.sender_name + " (" + date_time_text(message.stamp / stamps_per_day) + ")  :  " + message.text;
}

void draw_chat(World& world, Canvas& canvas, const Carrier& carrier) {
    constexpr double x = list_corner.x;
    constexpr double y = list_corner.y;
    Ui ui = Ui::of(world, canvas);
    const LowerPanel panel(ui.height());
    const bool guild_tab = world.menus.tab == OnlineTab::guild;

    band(ui, 0, 0, ui.height(), ui.first_color);
    if (world.menus.guild_panel == GuildPanel::guild_chat) {
        draw_messages(world, ui, carrier, x, y);
    } else {
        draw_title(world, ui, x, y, false);
        draw_member_list(world, canvas, carrier);
    }

    band(ui, 0, panel.top, ui.height(), ui.first_color);
    players_band(ui, panel.send_bar, 40, 20);
    if (guild_tab) {
        for (const double at : {panel.invitation, panel.guild_name, panel.toggle}) players_band(ui, at, 35, 15);
    }
    run_scroll_bar(world, ui, panel.send_bar - 40);
    if (world.entry.name_done && world.entry.guild_name_done) draw_send_bar(world, ui, panel);
    if (guild_tab) draw_guild_panel(world, ui, panel);
    run_lower_panel(world, ui.touch, panel);

    icon(ui, trophy_image, 0, {ui.width() - ui.width() / 12, ui.height() - ui.height() / 20}, 1, ui.second_color);
    run_tab_bar(world, ui);
}

}  // namespace suns
