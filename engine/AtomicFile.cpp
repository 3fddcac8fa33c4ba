#include "engine/AtomicFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#if __has_include(<unistd.h>)
#include <unistd.h>
#define WEXEL_HAVE_POSIX 1
#endif

namespace fs = std::filesystem;

namespace wexel {

namespace {

std::string RandomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char Digits[] = "0123456789abcdef";
    std::uint64_t bits = generator();
    std::string suffix;
    for (int i = 0; i < 16; ++i, bits >>= 4) suffix += Digits[bits & 15];
    return suffix;
}

std::string Failure(const char* what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

} // namespace

std::optional<fs::path> FinalTarget(fs::path file) {
    // As many links as the system itself follows before it gives up.
    constexpr int MaxLinks = 40;
    for (int i = 0; i <= MaxLinks; ++i) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(file, ec);
        if (status.type() == fs::file_type::not_found) return file;
        if (ec) return std::nullopt;
        if (status.type() != fs::file_type::symlink) return file;
        fs::path target = fs::read_symlink(file, ec);
        if (ec) return std::nullopt;
        // A relative target counts from the link's folder.
        file = target.is_absolute() ? std::move(target) : file.parent_path() / target;
    }
    return std::nullopt;
}

std::string ReplaceFileWith(const fs::path& target, std::string_view text) noexcept {
    try {
        const fs::path folder = target.parent_path();
        std::error_code ec;
        const fs::file_status before = fs::status(target, ec);
        if (!folder.empty()) {
            fs::create_directories(folder, ec);
            if (ec) return "cannot make the folder: " + ec.message();
        }
        // Exclusive creation: a name that exists, even as a link, is never
        // written through. A second name is tried once, for the unlikely
        // clash.
        fs::path temporary;
        std::FILE* out = nullptr;
        int error = 0;
        for (int attempt = 0; attempt < 2 && out == nullptr; ++attempt) {
            temporary = folder / ("." + target.filename().string() + ".tmp-" + RandomSuffix());
            errno = 0;
            out = std::fopen(temporary.c_str(), "wbx");
            error = errno;
        }
        if (out == nullptr) return Failure("cannot create a file in the folder", error);
        errno = 0;
        bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
        written = std::fflush(out) == 0 && written;
#ifdef WEXEL_HAVE_POSIX
        // On disk before the rename, so that a crash cannot leave an empty
        // file in place of the user's.
        written = ::fsync(::fileno(out)) == 0 && written;
#endif
        error = errno;
        written = std::fclose(out) == 0 && written;
        if (error == 0) error = errno;
        if (written && fs::exists(before)) {
            // A file the user made private stays private.
            fs::permissions(temporary, before.permissions(), fs::perm_options::replace, ec);
        }
        std::string failure;
        if (written) {
            fs::rename(temporary, target, ec);
            if (!ec) return {};
            failure = "cannot replace the file: " + ec.message();
        } else {
            failure = Failure("cannot write the file", error != 0 ? error : EIO);
        }
        fs::remove(temporary, ec);
        return failure;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "cannot write the file";
    }
}

} // namespace wexel
