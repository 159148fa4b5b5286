/*
 * Reads and writes INI text through SimpleIni, with a stricter check in front and its own quoting
 * around text values. `parse` refuses the whole text if one line is unsound, before SimpleIni sees
 * it. `set_text` and `text` are a pair: the first quotes and escapes, the second undoes both, so a
 * value with line breaks stays on one line of the file.
 */
#include "platform/ini.h"

#include <algorithm>

#define SI_NO_CONVERSION  // UTF-8 passes through as bytes.
#include <SimpleIni.h>

#include "platform/text.h"

namespace suns {
namespace {

using namespace std::string_view_literals;

// Paired by index with `escape_letters`, so both must keep the same order. The `sv` suffix counts
// the final zero byte, at which a plain literal would end.
constexpr std::string_view escaped_bytes = "\\\n\r\0"sv;
constexpr std::string_view escape_letters = "\\nr0";

std::string in_quotes(std::string_view value) {
    std::string text = "\"";
    for (const char byte : value) {
        const std::size_t escape = escaped_bytes.find(byte);
        if (escape != std::string_view::npos) text += '\\';
        text += escape != std::string_view::npos ? escape_letters[escape] : byte;
    }
    return text += '"';
}

// The length check keeps a lone quote from being both the opening and the closing one.
bool is_quoted(std::string_view text) { return text.size() >= 2 && text.starts_with('"') && text.ends_with('"'); }

// Bare text comes back unchanged, backslashes included. Quotes inside the outer pair need no
// escape, as only the first and last byte are taken off.
std::string without_quotes(std::string_view text) {
    if (!is_quoted(text)) return std::string(text);
    text = text.substr(1, text.size() - 2);
    std::string value;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A backslash that ends the text or stands before a letter outside the table stays as it
        // is.
        const bool may_escape = text[at] == '\\' && at + 1 < text.size();
        const std::size_t escape = may_escape ? escape_letters.find(text[at + 1]) : std::string_view::npos;
        value += escape != std::string_view::npos ? escaped_bytes[escape] : text[at];
        // Skips the letter just used, so two backslashes and an "n" give a backslash and an "n",
        // not a line break.
        if (escape != std::string_view::npos) ++at;
    }
    return value;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    // For blank text the search gives `npos`, which `min` turns into the full length. Below, `npos
    // + 1` wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// SimpleIni passes over what it does not understand, which would turn a damaged file into missing keys.
bool is_sound_line(std::string_view line) {
    line = trimmed(line);
    // Comes before the comment test, so a zero byte spoils a comment line too.
    if (line.find('\0') != std::string_view::npos) return false;
    if (line.empty() || line.starts_with(';') || line.starts_with('#')) return true;
    if (line.starts_with('[')) return line.ends_with(']');
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view value = trimmed(line.substr(equals + 1));
    // A bare value may hold anything, but one that opens with a quote must end with one: "a"
    // followed by more text is refused.
    return !value.starts_with('"') || is_quoted(value);
}

}  // namespace

struct Ini::Content : CSimpleIniCaseA {};

Ini::Ini() : content_(std::make_unique<Content>()) { content_->SetSpaces(false); }
// Defined here because the pointer needs the complete `Content` to destroy it.
Ini::Ini(Ini&&) noexcept = default;
Ini::~Ini() = default;

std::optional<Ini> Ini::parse(std::string_view file_text) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    // Left in place, the mark would hide the bracket of a section on the first line, and the line
    // would be refused.
    if (file_text.starts_with(byte_order_mark)) file_text.remove_prefix(byte_order_mark.size());
    const std::vector<std::string_view> lines = string_split("\n", file_text, EmptyPieces::drop);
    if (!std::all_of(lines.begin(), lines.end(), is_sound_line)) return std::nullopt;
    Ini ini;
    if (ini.content_->LoadData(file_text.data(), file_text.size()) < 0) return std::nullopt;
    return ini;
}

std::string Ini::file_text() const {
    std::string text;
    content_->Save(text);
    return text;
}

bool Ini::has_section(const char* section) const { return content_->GetSection(section) != nullptr; }

std::optional<std::string> Ini::text(const char* section, const char* key) const {
    const char* value = content_->GetValue(section, key);
    return value ? std::optional(without_quotes(value)) : std::nullopt;
}

void Ini::set_text(const char* section, const char* key, std::string_view value) {
    // SimpleIni takes a C string; zero bytes are escaped by now, so none cuts the value short.
    content_->SetValue(section, key, in_quotes(value).c_str());
}

void Ini::set_number(const char* section, const char* key, double value) {
    content_->SetValue(section, key, exact_number_text(value).c_str());
}

}  // namespace suns
