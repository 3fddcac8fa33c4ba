// Replacing a file in one step: the new contents go to a fresh file in the
// same folder, reach the disk, and are renamed over the old file, so that a
// reader (or a crash) sees the old file or the new one, never a part. Every
// file the game writes goes this way.
#pragma once

#include <chrono>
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

// A process killed in the middle of a replacement leaves its temporary file
// behind, ".<name>.tmp-<16 hex digits>" beside the target. Removes those in
// `folder` (not below it) that were last written at least `age` ago, so
// that a replacement still going on in another process keeps its file.
// Links and anything but regular files are left alone, and so is what a
// link points at.
void RemoveStaleTemporaries(const std::filesystem::path& folder,
                            std::chrono::seconds age = std::chrono::minutes(1)) noexcept;

} // namespace wexel
