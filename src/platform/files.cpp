/*
 * Reads whole files and replaces sets of them by way of drafts, over POSIX descriptors.
 * `replace_files` writes and syncs all drafts, then renames them, then syncs the folder.
 * `check_can_replace` tries the same draft path that a real save would use.
 */
#include "platform/files.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace suns {
namespace {

namespace fs = std::filesystem;

// Owns one descriptor. It cannot be copied, since two owners would close the same number twice.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : path_(path), descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        check(descriptor_, "open");
    }
    ~OpenFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string read_all() {
        std::string content;
        std::array<char, 1 << 16> block;
        // A read of 0 bytes is the end of the file and ends the loop.
        while (const ssize_t count = check(read(descriptor_, block.data(), block.size()), "read")) {
            content.append(block.data(), count);
        }
        return content;
    }

    // One `write` may take only part of the bytes; the loop goes on with the rest.
    void write_all(std::string_view bytes) {
        while (!bytes.empty()) bytes.remove_prefix(check(write(descriptor_, bytes.data(), bytes.size()), "write"));
    }

    void sync_and_close() {
        check(fsync(descriptor_), "sync");
        // The member is cleared before the result is checked, so a failed close is not repeated by
        // the destructor.
        check(close(std::exchange(descriptor_, -1)), "close");
    }

private:
    ssize_t check(ssize_t result, const char* action) const {
        if (result >= 0) return result;
        // Saved first, because building the message may change `errno`.
        const int reason = errno;
        throw std::system_error(reason, std::generic_category(),
                                std::string("cannot ") + action + " " + path_.string());
    }

    fs::path path_;
    int descriptor_;
};

// Appends to the whole name, "a.ini" to "a.ini.new". The draft lies in the same folder, so the
// rename need not cross file systems.
fs::path draft_of(fs::path file) { return file += ".new"; }

void write_draft(const fs::path& file, std::string_view content) {
    // The rename would fail, and by then an earlier file of the same save has been replaced.
    if (fs::is_directory(file)) throw std::system_error(EISDIR, std::generic_category(), file.string());
    OpenFile draft(draft_of(file), O_WRONLY | O_CREAT | O_TRUNC);
    draft.write_all(content);
    draft.sync_and_close();
}

}  // namespace

std::optional<std::string> read_file(const fs::path& file) {
    // Looks at a link itself, so a dangling one fails to open instead of passing for a missing
    // file.
    if (!fs::exists(fs::symlink_status(file))) return std::nullopt;
    return OpenFile(file, O_RDONLY).read_all();
}

void replace_files(const fs::path& folder, std::initializer_list<FileContent> files) {
    fs::create_directories(folder);
    try {
        for (const FileContent& file : files) write_draft(folder / file.name, file.content);
        for (const FileContent& file : files) fs::rename(draft_of(folder / file.name), folder / file.name);
    } catch (const std::system_error&) {
        // Drafts already renamed are gone, so a failing `unlink` is ignored and the first error is
        // passed on.
        for (const FileContent& file : files) unlink(draft_of(folder / file.name).c_str());
        throw;
    }
    // Syncing the folder makes the renames themselves last through a power cut.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).sync_and_close();
}

void check_can_replace(const fs::path& folder, std::string_view name) {
    fs::create_directories(folder);
    const fs::path draft = draft_of(folder / name);
    { const OpenFile probe(draft, O_WRONLY | O_CREAT); }
    if (unlink(draft.c_str()) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot remove " + draft.string());
    }
}

fs::path set_aside(const fs::path& file, std::string_view ending) {
    // With the ending ".bad", "a.ini" becomes "a.ini.bad", then "a.ini.2.bad". A dangling link
    // counts as taken.
    for (int attempt = 1;; ++attempt) {
        fs::path name = file;
        if (attempt > 1) name += "." + std::to_string(attempt);
        name += ending;
        if (fs::exists(fs::symlink_status(name))) continue;
        fs::rename(file, name);
        return name;
    }
}

}  // namespace suns
