#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace suns {

/// The content of an INI file. A value stands bare or in double quotes; between quotes, a backslash escapes itself and
/// the bytes that would end the line. Sections and keys keep the order in which they were set.
class Ini {
public:
    Ini();
    Ini(Ini&&) noexcept;
    ~Ini();

    /// Nothing when a line is neither a section, a key, a comment nor blank, or when a quote is left open.
    static std::optional<Ini> parse(std::string_view file_text);

    std::string file_text() const;

    bool has_section(const char* section) const;

    /// Nothing when the key is missing.
    std::optional<std::string> text(const char* section, const char* key) const;

    void set_text(const char* section, const char* key, std::string_view value);
    void set_number(const char* section, const char* key, double value);

private:
    struct Content;
    std::unique_ptr<Content> content_;
};

}  // namespace suns
