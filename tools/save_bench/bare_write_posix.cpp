/*
 * Does the save with POSIX calls; a step that fails leaves path as it was.
 */
#include <fcntl.h>
#include <unistd.h>

#include "save_bench/bare_write.hpp"

namespace quorvash {

bool write_flush_rename(const std::string& aside, const std::string& path, std::string_view bytes) {
    const int file = open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const bool written = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
    // close stands first so that it runs even after a failed write.
    return close(file) == 0 && written && rename(aside.c_str(), path.c_str()) == 0;
}

}  // namespace quorvash
