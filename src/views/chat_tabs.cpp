#include "views/chat_tabs.h"

#include "galaxy/date_stamp.h"
#include "galaxy/images.h"
#include "online/text_entry.h"
#include "platform/clock.h"
#include "platform/text.h"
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
constexpr double landscape_indent = 110;   ///< Where a message begins, clear of its icons.

/// The heights of the lower panel, in a room this tall.
struct Panel {
    explicit Panel(double h)
        : top(h / 2.1),
          send_bar(h - h / 2.1),
          invitation(h - h / 2.4),
          guild_name(h - h / 2.8),
          toggle(h - h / 3.4),
          rename_touch(h - h / 2.7 - 10) {}

    double top;
    double send_bar;
    double invitation;
    double guild_name;
    double toggle;
    double rename_touch;
};

std::string_view title_of(OnlineTab tab) {
    switch (tab) {
        case OnlineTab::globaltab: return "Global Communication";
        case OnlineTab::privatetab: return "Private message";
        case OnlineTab::guildtab: return "Guild Communication";
        case OnlineTab::scorestab: break;
    }
    return "";
}

void draw_title(const World& world, Ui& ui, double x, double y, bool with_title) {
    band(ui, 0, 0, ui.height() / 15, ui.second);
    if (!with_title) return;
    text_line(ui, {x + 10, y}, title_of(world.menus.menuplanet3), {.color = ui.first, .valign = VAlign::middle});
}

/// How a message is laid out in the room's orientation.
struct MessageLayout {
    MessageLayout(const World& world, const Ui& ui) : portrait(world.view.portrait) {
        const double blank = world.platform.typeface.width(" ", ui.font);
        // Twelve blanks at least; as many as keep the first line clear of the icons in a small font.
        const int blanks = std::max(12, static_cast<int>(std::ceil(landscape_indent / std::max(blank, 1.0))));
        indent.assign(portrait ? blanks : 0, ' ');
        words = {.color = ui.second,
                 .valign = VAlign::top,
                 // Lines end 60 px short of the right edge, clear of the scroll bar.
                 .wrap_width = portrait ? ui.width() / 1.2 : ui.width() - 60 - landscape_indent,
                 .line_separation = message_line_separation};
    }

    /// How far the first line's top stands above the row's line.
    double rise() const { return portrait ? 60 : 42; }

    bool portrait;
    std::string indent;  ///< In front of the first line in portrait, where the lines begin at the left edge.
    Words words;
};

/// Draws one message of the list and gives the height that its text takes beyond one line.
double draw_message(World& world, Ui& ui, const MessageLayout& layout, const ChatRecord& message, double x,
                    double line) {
    const Vec2 reply{x + 30, line - 15 - (layout.portrait ? 25 : 0)};
    // Once a press: a hold would act again with every answer, and end on whichever message came under it.
    if (button(ui, {.image = spr_mail, .at = reply, .scale = 0.5, .reach = icon_reach}, ui.second, Trigger::press)) {
        world.menus.lastprivatemessage = message.envoyeurid;
        world.menus.menuplanet3 = OnlineTab::privatetab;
        dismiss_carrier(world);
    }
    if (world.menus.menuplanet3 == OnlineTab::privatetab) {
        const Button trash{.image = spr_poubelle, .at = {x + 80, reply.y}, .scale = 0.3, .reach = icon_reach};
        if (button(ui, trash, colors::white, Trigger::press)) {
            world.requests.destroy_message(message.dated, message.envoyeurid);
            dismiss_carrier(world);
        }
    }
    const std::string text = layout.indent + message_line(message);
    const Vec2 at = layout.portrait ? Vec2{x, line - layout.rise()} : Vec2{x + landscape_indent, line - layout.rise()};
    text_line(ui, at, text, layout.words);
    const int lines = world.platform.typeface.line_count(text, ui.font, layout.words.wrap_width);
    return std::max(lines - 1, 0) * message_line_separation;
}

void draw_messages(World& world, Ui& ui, const Carrier& carrier, double x, double y) {
    const MessageLayout layout(world, ui);
    double height = layout.portrait ? 140 : 90;
    for (std::size_t index = 0; index <= carrier.messages.size(); ++index) {
        const double line = y + height - world.menus.roll * 10;
        // Only the first row is the header: a message that reads "str" is still a message.
        double wrapped = 0;
        if (index == 0) {
            draw_title(world, ui, x, y, true);
        } else {
            wrapped = draw_message(world, ui, layout, carrier.messages[index - 1], x, line);
        }
        // A long message pushes the rest down, and each separator stands just above the message after it.
        height += ui.font.line_height() + wrapped + record_gap;
        const double next_top = y + height - world.menus.roll * 10 - layout.rise();
        const double separator = next_top - separator_clearance - separator_thickness;
        band(ui, 0, separator, separator + separator_thickness, ui.second);
    }
}

void run_scroll_bar(World& world, const Ui& ui, double bottom) {
    double& roll = world.menus.roll;
    const double top = ui.height() / 15;
    Ui track = ui;
    track.touch.held = ui.touch.held && ui.touch.at.y < bottom;  // Below, the pointer is on the send bar.
    scroll_bar(track, {ui.width() - ui.width() / 40, top, ui.width(), bottom}, top + roll, 30, roll, top);
    roll = std::min(roll, std::max(bottom, 1.0));
}

std::string reply_target(const World& world) {
    const std::optional<PlayerId> target = world.menus.lastprivatemessage;
    return target ? number_text(to_number(*target)) : "";
}

void draw_send_bar(const World& world, Ui& ui, const Panel& panel) {
    const bool is_private = world.menus.menuplanet3 == OnlineTab::privatetab;
    std::string text = "Send Message = " + world.typed.text();
    if (is_private) text += " @" + reply_target(world);
    band_text(ui, panel.send_bar + 10, text, ui.first);
}

void open_send_dialog(World& world) {
    if (world.menus.menuplanet3 != OnlineTab::privatetab) {
        world.dialog.open({.title = "Send message", .confirm = "Send", .cancel = "Cancel"});
    } else if (world.menus.lastprivatemessage) {
        world.dialog.open({.title = "Send private message", .confirm = "Send", .cancel = "Cancel"});
    }
}

bool is_in_own_guild(const Identity& player) { return player.idguild == player.idfixe; }

void accept_invitation(World& world) {
    Identity& player = world.player;
    const std::string& name = player.idguildinvitname;
    if (name.empty() || name == " " || name == "NONE") return;
    player.idguild = player.idguildinvit;
    player.idguildname = name;
    push_score(world);
}

void quit_guild(World& world) {
    world.player.idguild = world.player.idfixe;
    world.player.idguildname.clear();
    push_score(world);
}

void draw_guild_panel(const World& world, Ui& ui, const Panel& panel) {
    const Identity& player = world.player;
    const Color color = ui.first;
    std::string invitation = "GUILD NAME = " + player.idguildname;
    if (is_in_own_guild(player)) {
        invitation = player.idguildinvitname.empty() ? "None invitation"
                                                     : "Guild invitation received = " + player.idguildinvitname;
    }
    band_text(ui, panel.invitation + 10, invitation, color);
    band_text(ui, panel.guild_name + 10,
              is_in_own_guild(player) ? "CHANGE GUILD NAME = " + player.idguildname : "QUIT GUILD", color);
    const bool is_chat = world.menus.guildchannel == GuildPanel::guildchatpanel;
    band_text(ui, panel.toggle + 10, is_chat ? "Guild channel" : "List of members", color);
}

enum class Zone { none, send_bar, invitation, guild_name, toggle };

/// The one zone of the lower panel that a touch acts on: where zones overlap, the nearest.
Zone zone_under(const World& world, const Touch& touch, const Panel& panel) {
    const double y = touch.at.y;
    const bool guild_tab = world.menus.menuplanet3 == OnlineTab::guildtab;
    const bool can_send = world.entry.keyboardcheck && world.entry.keyboardcheck2;
    const double guild_name_touch = is_in_own_guild(world.player) ? panel.rename_touch : panel.guild_name - 10;
    struct Candidate {
        Zone zone;
        double centre;
        double reach;
        bool is_live;
    };
    const std::array candidates{Candidate{Zone::send_bar, panel.send_bar + 10, bar_reach, can_send},
                                Candidate{Zone::invitation, panel.invitation - 10, band_reach, guild_tab},
                                Candidate{Zone::guild_name, guild_name_touch, band_reach, guild_tab},
                                Candidate{Zone::toggle, panel.toggle, bar_reach, guild_tab}};
    Zone nearest = Zone::none;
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
void run_lower_panel(World& world, const Touch& touch, const Panel& panel) {
    if (!touch.held) return;
    switch (zone_under(world, touch, panel)) {
        case Zone::send_bar: open_send_dialog(world); break;
        case Zone::invitation:
            if (touch.pressed && is_in_own_guild(world.player)) accept_invitation(world);
            break;
        case Zone::guild_name:
            if (!touch.pressed) break;
            is_in_own_guild(world.player) ? start_guild_name_edit(world) : quit_guild(world);
            break;
        case Zone::toggle:
            if (!touch.pressed) break;
            world.menus.guildchannel = world.menus.guildchannel == GuildPanel::guildchatpanel
                                           ? GuildPanel::memberlistpanel
                                           : GuildPanel::guildchatpanel;
            dismiss_carrier(world);
            break;
        case Zone::none: break;
    }
}

}  // namespace

std::string message_line(const ChatRecord& message) {
    return message.envoyeurname + " (" + date_time_text(message.dated / stamps_per_day) + ")  :  " + message.str;
}

void draw_text_chat(World& world, Canvas& canvas, const Carrier& carrier) {
    constexpr double x = 0;
    constexpr double y = 50;
    Ui ui = Ui::of(world, canvas);
    const Panel panel(ui.height());
    const bool guild_tab = world.menus.menuplanet3 == OnlineTab::guildtab;

    band(ui, 0, 0, ui.height(), ui.first);
    if (world.menus.guildchannel == GuildPanel::guildchatpanel) {
        draw_messages(world, ui, carrier, x, y);
    } else {
        draw_title(world, ui, x, y, false);
        draw_text_highscore2(world, canvas, carrier);
    }

    band(ui, 0, panel.top, ui.height(), ui.first);
    players_band(ui, panel.send_bar, 40, 20);
    if (guild_tab) {
        for (const double at : {panel.invitation, panel.guild_name, panel.toggle}) players_band(ui, at, 35, 15);
    }
    run_scroll_bar(world, ui, panel.send_bar - 40);
    if (world.entry.keyboardcheck && world.entry.keyboardcheck2) draw_send_bar(world, ui, panel);
    if (guild_tab) draw_guild_panel(world, ui, panel);
    run_lower_panel(world, ui.touch, panel);

    icon(ui, spr_highscore, 0, {ui.width() - ui.width() / 12, ui.height() - ui.height() / 20}, 1, ui.second);
    run_tab_bar(world, ui);
}

}  // namespace suns
