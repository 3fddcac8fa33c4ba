// Replacing a file in one step: the new contents go to a fresh file in the
// same folder, reach the disk, and are renamed over the old file, so that a
// reader (or a crash) sees the old file or the new one, never a part. Every
// file the game writes goes this way.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wexel {

// The file a write to `file` has to replace: the end of its chain of
// symbolic links, which need not exist yet. Nothing when the chain cannot be
// followed (a loop, an unreadable link).
std::optional<std::filesystem::path> FinalTarget(std::filesystem::path file);

// Replaces `target` (a path that is not a symbolic link: see FinalTarget)
// with `text`, making its folder when missing; the permissions of an old
// file are kept. Returns an empty string on success, else what went wrong,
// in words for the user; the old file is then left as it was, and the
// temporary file is gone. Any failure to write, a full disk or the
// process's file-size limit alike, ends here: the limit's signal never
// ends the program.
std::string ReplaceFileWith(const std::filesystem::path& target, std::string_view text) noexcept;

// Replaces `target` as ReplaceFileWith does, but only when it is missing or
// a regular file: a pipe or a device (also a folder) is left as it is, with
// a message. For files the user names.
std::string ReplaceRegularFileWith(const std::filesystem::path& target,
                                   std::string_view text) noexcept;

// A process killed in the middle of a replacement of `target` leaves its
// temporary file behind beside it: ".<name>.tmp-<16 hex digits>", the name
// shortened where the whole would be longer than a file name may be.
// Removes those of `target`'s name (no other file's) that were last written
// at least `age` ago, so that a replacement still going on in another
// process keeps its file. Only regular files of the folder itself go: not
// what lies below it, not links nor what they point at, and nothing at all
// when the folder is itself a link. A successful replacement does this for
// its own target.
void RemoveStaleTemporariesOf(const std::filesystem::path& target,
                              std::chrono::seconds age = std::chrono::minutes(1)) noexcept;

// What ReadRegularFile found.
struct FileRead {
    enum Outcome { Read, Missing, Folder, NotRegular, Failed };
    Outcome outcome = Failed;
    // The errno of Failed.
    int error = 0;
    // Read: the first bytes of the file, at most the limit asked for + 1.
    std::string bytes;
};

// Reads the file (a link is followed) when it is a regular file. It is
// opened without waiting, so that a pipe put in the file's place cannot
// hold the game up, and its type is checked on the file opened, not on the
// name before.
FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t limit) noexcept;

// How the writer has a file's contents reach the disk before the rename:
// fsync(fd) unless a test puts another in place (nullptr: fsync again);
// returns the one it replaces. Returns 0 or an errno.
using FileSync = int (*)(int fd);
FileSync ReplaceFileSync(FileSync sync);

} // namespace wexel
