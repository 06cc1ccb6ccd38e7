// Loaded into the benched game alone, it makes every sync take as long as on a hard disk, an SD card or a busy laptop.
// It lies under the game's real file layer, which does not know that it is there.

#include <cerrno>
#include <ctime>

#include <dlfcn.h>

namespace {

constexpr long sync_nanoseconds = 30'000'000;

void wait_for_the_disk() {
    timespec left{0, sync_nanoseconds};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

using Sync = int (*)(int);

Sync next(const char* name) { return reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name)); }

}  // namespace

extern "C" int fsync(int file) {
    static const Sync real = next("fsync");
    wait_for_the_disk();
    return real(file);
}

extern "C" int fdatasync(int file) {
    static const Sync real = next("fdatasync");
    wait_for_the_disk();
    return real(file);
}
