/*
 * Covers what DiskFiles does when a write fails or the process dies, with the means of POSIX: a
 * limit on file size, a named pipe, and child processes that are killed. It also holds the POSIX
 * side of HeldOpen, which lets a test pose as another game that has a file locked. The longest
 * test forks a writer again and again, kills it at a random moment and compares the slot on the
 * disk with what the writer noted in shared memory.
 */
#include <csignal>
#include <random>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/front_end.hpp"
#include "platform/files_on_disk.hpp"
#include "platform/held_open.hpp"

namespace quorvash {

struct HeldOpen::Handle {
    // -1 stands for nothing held, whether the open or the lock failed.
    int file = -1;
};

HeldOpen::HeldOpen(const std::string& path) : handle{std::make_unique<Handle>()} {
    handle->file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // The lock belongs to this opening of the file and not to the process, so it also holds
    // against a second opening in the same test program. The call waits while someone else has the
    // lock.
    if (handle->file >= 0 && flock(handle->file, LOCK_EX) != 0) {
        close(handle->file);
        handle->file = -1;
    }
}

HeldOpen::~HeldOpen() {
    // Closing the last descriptor of this opening gives up the lock too.
    if (handle->file >= 0) close(handle->file);
}

bool HeldOpen::holding() const { return handle->file >= 0; }

namespace {

/// Lets no file grow past a few bytes, as on a disk that is nearly full.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops to 8 bytes. The hard one stays, since a process without
        // privileges could not raise it again afterwards.
        const rlimit tight{8, before.rlim_max};
        // By default this signal ends the process. When it is ignored, the write returns an error
        // that the file layer can report.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

TEST(DiskFiles, AWriteThatFailsHalfwayLeavesTheOldFileAndNoLitter) {
    const ScratchFolder folder;
    DiskFiles files{folder.path};
    files.replace("save", "old");
    files.settle();
    {
        const FullDisk full;
        files.replace("save", "far too long for the disk");
        // Has to happen inside the block, while the limit still holds.
        files.settle();
    }
    EXPECT_TRUE(files.failed());
    EXPECT_FALSE(files.failed()) << "told once";
    EXPECT_EQ(files.read("save").bytes, "old");
    EXPECT_EQ(names_in(folder.path), std::set<std::string>{"save"});
}

TEST(DiskFiles, APipeInAFilesPlaceIsNotWaitedFor) {
    const ScratchFolder folder;
    // Opening a pipe for reading normally waits for a writer. None ever comes, so a layer that
    // waited would hang the test.
    ASSERT_EQ(mkfifo((folder / "save").c_str(), 0600), 0);
    EXPECT_EQ(DiskFiles{folder.path}.read("save").status, FileContents::Status::unreadable);
}

TEST(DiskFiles, DyingInTheMiddleOfAWriteLeavesTheOldFile) {
    const ScratchFolder folder;
    // The temporary layer is gone at the end of this statement, before the dying process starts
    // its own.
    DiskFiles{folder.path}.replace("save", "old");
    const auto die_writing = [&] {
        DiskFiles files{folder.path};
        const FullDisk full;
        // Set after FullDisk, whose constructor ignores the signal. Now the write that crosses the
        // limit kills the process on the spot.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        files.replace("save", "far too long for the disk");
        files.settle();
    };
    // The statement runs in a child process, so neither the limit nor the signal handler reaches
    // the tests that follow.
    EXPECT_EXIT(die_writing(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(on_disk(folder.path, "save").bytes, "old");
}

/// What a writer that is killed had handed over, in memory that outlives it: the count at each of its milliseconds.
struct HandedOver {
    static constexpr int milliseconds = 4000;

    std::atomic<std::int64_t> start{0};
    // Zero means that nothing was handed over in that millisecond, which works because the counts
    // noted are above zero.
    std::array<std::atomic<std::int64_t>, milliseconds> counts{};
};

std::int64_t now_in_nanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Starts the real file layer on the folder, as a new run of the game would, and changes the slot as fast as it can,
/// each time with one more second of play, until it is killed.
[[noreturn]] void change_until_killed(const std::string& folder, HandedOver& handed) {
    DiskFiles files{folder};
    const FileContents stored = files.read(slot_file_name(1));
    std::optional<SaveFile> file = SaveFile::decode(stored.bytes);
    // _exit skips the cleanup inherited from the parent through the fork. The normal exit status
    // is what the parent's WIFSIGNALED check turns down.
    if (stored.status != FileContents::Status::read || !file) _exit(EXIT_FAILURE);

    // Set only once the slot is loaded, as the parent starts its countdown when this is no longer
    // zero.
    handed.start = now_in_nanoseconds();
    for (double count = file->number(save_key::play_time);;) {
        file->write_number(save_key::play_time, ++count);
        files.replace(slot_file_name(1), file->encode());
        const std::int64_t millisecond = (now_in_nanoseconds() - handed.start) / 1'000'000;
        // Noted after replace has returned, so a count found here was truly handed over. Later
        // ones in the same millisecond overwrite it.
        if (millisecond < HandedOver::milliseconds) handed.counts[millisecond] = static_cast<std::int64_t>(count);
    }
}

TEST(DiskFiles, AKillAtAnyMomentLeavesEveryFileWholeAndLosesAtMostTheLastSecond) {
    constexpr int kills = 200;
    constexpr int long_runs_every = 40;
    const ScratchFolder folder;
    {
        DiskFiles files{folder.path};
        files.replace(slot_file_name(1), full_slot().encode());
    }
    void* const shared = mmap(nullptr, sizeof(HandedOver), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);

    // A fixed seed gives the same waits on each run.
    std::mt19937 random{13};
    double last_count = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(kill);
        // Built anew in the same memory before each fork, which sets the start and the counts back
        // to zero.
        auto* const handed = new (shared) HandedOver;
        const pid_t writer = fork();
        if (writer == 0) change_until_killed(folder.path, *handed);
        while (handed->start == 0) std::this_thread::yield();
        // Rounds 39, 79, 119, 159 and 199 run for more than a second, to test the promise about
        // the last second. The others end within 30 ms, to hit the start and the first writes.
        const bool long_run = kill % long_runs_every == long_runs_every - 1;
        std::uniform_int_distribution<int> microseconds{long_run ? 1'100'000 : 0, long_run ? 1'300'000 : 30'000};
        std::this_thread::sleep_for(std::chrono::microseconds{microseconds(random)});
        ::kill(writer, SIGKILL);
        const std::int64_t killed_at = (now_in_nanoseconds() - handed->start) / 1'000'000;
        int status = 0;
        // The writer is gone for certain before the disk is read.
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer could not start";

        const FileContents stored = on_disk(folder.path, slot_file_name(1));
        const std::optional<SaveFile> file = SaveFile::decode(stored.bytes);
        ASSERT_EQ(stored.status, FileContents::Status::read);
        ASSERT_TRUE(file);
        for (const SaveKey& key : save_key::every_key()) ASSERT_TRUE(file->has(key)) << key.section << " " << key.name;
        const double count = file->number(save_key::play_time);
        // Each writer goes on from the count it finds, so the stored value may stand still but
        // must not fall.
        EXPECT_GE(count, last_count);
        last_count = count;

        // Killed at 1200 ms, the search starts at 200 and walks back to the latest count noted.
        // Below 1000 ms it starts negative and the loop is skipped, so short rounds only test that
        // the file is whole and has not gone back.
        const std::int64_t a_second_before = std::min<std::int64_t>(killed_at - 1000, HandedOver::milliseconds - 1);
        for (std::int64_t millisecond = a_second_before; millisecond >= 0; --millisecond) {
            if (const auto handed_then = handed->counts[millisecond].load()) {
                EXPECT_GE(count, handed_then) << "killed at " << killed_at << " ms";
                break;
            }
        }
    }
    munmap(shared, sizeof(HandedOver));
}

}  // namespace
}  // namespace quorvash
