/*
 * Sets a file aside in its own folder under a numbered name, by copying or by moving it. Both
 * public calls give one shared loop a function that tries a single target; the loop goes on while
 * names are taken and stops at the first success or other error. An empty path means failure, with
 * the error text filled in.
 */
#include "engine/storage/KeptFiles.h"

#include <system_error>

namespace engine {
namespace {

constexpr int MaxTries = 1000;

// Appends to the whole file name, so "a.db" with label "bad" and n 2 gives "a.db.bad.2" in the
// same folder.
std::filesystem::path Candidate(const std::filesystem::path& file, std::string_view label, int n) {
    std::filesystem::path name = file;
    name += "." + std::string(label) + "." + std::to_string(n);
    return name;
}

// Both operations fail on an existing target, so the first free name is found by trying.
template <class Place>
std::filesystem::path Keep(const std::filesystem::path& file, std::string_view label,
                           std::string& error, const char* verb, Place place) {
    std::error_code ec;
    for (int n = 1; n <= MaxTries; ++n) {
        const std::filesystem::path target = Candidate(file, label, n);
        // Only a shortcut: a name taken after this check makes place fail with file_exists, and
        // the next number is tried.
        if (std::filesystem::exists(target, ec)) continue;
        if (place(target, ec)) return target;
        if (ec != std::errc::file_exists) break;
    }
    // When all the names exist, ec is clear and the message gives no reason.
    error = file.string() + ": cannot be " + verb + " aside" + (ec ? ": " + ec.message() : "");
    return {};
}

}  // namespace

std::filesystem::path KeptFiles::Copy(const std::filesystem::path& file, std::string_view label,
                                      std::string& error) {
    return Keep(file, label, error, "copied",
                [&file](const std::filesystem::path& target, std::error_code& ec) {
                    return std::filesystem::copy_file(file, target,
                                                      std::filesystem::copy_options::none, ec);
                });
}

std::filesystem::path KeptFiles::Move(const std::filesystem::path& file, std::string_view label,
                                      std::string& error) {
    // A hard link then an unlink: unlike rename, the link never replaces an existing file.
    return Keep(file, label, error, "moved",
                [&file](const std::filesystem::path& target, std::error_code& ec) {
                    // If linking fails, the file still stands untouched under its old name.
                    std::filesystem::create_hard_link(file, target, ec);
                    if (ec) return false;
                    std::filesystem::remove(file, ec);
                    return !ec;
                });
}

}  // namespace engine
