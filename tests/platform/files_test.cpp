#include <csignal>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#endif

#include "content_names.hpp"
#include "driver/front_end.hpp"
#include "engine/content/content_error.hpp"
#include "platform/desktop/content_check.hpp"
#include "platform/desktop/disk_files.hpp"
#include "platform/desktop/gl/picture.hpp"
#include "platform/scratch_folder.hpp"
#include "support/test_content.hpp"

namespace quorvash {
namespace {

namespace fs = std::filesystem;
using enum FileContents::Status;

#ifndef _WIN32
/// Lets no file grow past a few bytes, as on a disk that is nearly full.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tight{8, before.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};
#endif

/// What is on the disk itself, whatever a file layer knows.
FileContents on_disk(const std::string& folder, const std::string& name) { return DiskFiles{folder}.read(name); }

std::set<std::string> names_in(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator{folder}) names.insert(entry.path().filename().string());
    return names;
}

TEST(DiskFiles, KeepsAndRemovesFiles) {
    const ScratchFolder folder;
    DiskFiles files{folder / "not yet there"};
    const std::string bytes{"new\0\r\n", 6};
    EXPECT_EQ(files.read("save").status, missing);
    files.replace("save", "old and longer");
    files.replace("save", bytes);
    EXPECT_EQ(files.read("save").bytes, bytes);
    files.settle();
    EXPECT_EQ(on_disk(files.folder(), "save").bytes, bytes);

    files.remove("save");
    EXPECT_EQ(files.read("save").status, missing);
    files.remove("save");
    files.settle();
    EXPECT_FALSE(files.failed());
    EXPECT_TRUE(fs::is_empty(files.folder()));
}

#ifndef _WIN32  // Stand-in: these need POSIX locks, processes and limits until Windows has its own.
TEST(DiskFiles, AWriteThatFailsHalfwayLeavesTheOldFileAndNoLitter) {
    const ScratchFolder folder;
    DiskFiles files{folder.path};
    files.replace("save", "old");
    files.settle();
    {
        const FullDisk full;
        files.replace("save", "far too long for the disk");
        files.settle();
    }
    EXPECT_TRUE(files.failed());
    EXPECT_FALSE(files.failed()) << "told once";
    EXPECT_EQ(files.read("save").bytes, "old");
    EXPECT_EQ(names_in(folder.path), std::set<std::string>{"save"});
}

TEST(DiskFiles, DyingInTheMiddleOfAWriteLeavesTheOldFile) {
    const ScratchFolder folder;
    DiskFiles{folder.path}.replace("save", "old");
    const auto die_writing = [&] {
        DiskFiles files{folder.path};
        const FullDisk full;
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        files.replace("save", "far too long for the disk");
        files.settle();
    };
    EXPECT_EXIT(die_writing(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(on_disk(folder.path, "save").bytes, "old");
}
#endif

TEST(DiskFiles, ReportsWhatItCannotDo) {
    const ScratchFolder folder;
    DiskFiles files{folder.path};
    fs::create_directory(folder / "blocked");
    EXPECT_EQ(files.read("blocked").status, unreadable);
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [&] { files.replace("blocked", "x"); },
             [&] { files.remove("blocked"); },
             [&] { files.replace("blocked/../elsewhere", "x"); },
         }) {
        change();
        files.settle();
        EXPECT_TRUE(files.failed());
    }
    EXPECT_EQ(names_in(folder.path), std::set<std::string>{"blocked"});

    files.replace("huge", std::string(Files::largest_file + 1, 'x'));
    files.settle();
    EXPECT_EQ(on_disk(folder.path, "huge").status, unreadable);

    DiskFiles nowhere{""};
    nowhere.replace("save", "x");
    nowhere.settle();
    EXPECT_TRUE(nowhere.failed());
}

#ifndef _WIN32  // Stand-in: these need POSIX locks, processes and limits until Windows has its own.
TEST(DiskFiles, AStartRemovesOnlyWhatAWriteCutShortLeftBehind) {
    const ScratchFolder folder;
    const std::string left_behind = "Quorvash_Tembrile_Save_1.writing-Ab12Cd";
    const std::string being_written = "Quorvash_Tembrile_Save_2.writing-Zz99Yy";
    const std::set<std::string> not_ours{"notes.txt",
                                         "Quorvash_Tembrile_Save_1",
                                         "Quorvash_Tembrile_Save_1.damaged",
                                         "Quorvash_Tembrile_Save_3.backup",
                                         "Quorvash_Tembrile_Save_4.writing-abc",
                                         ".writing-abcdef",
                                         "Quorvash_Tembrile_Save_5.writing-abcdefg"};
    for (const std::string& name : not_ours) std::ofstream{folder / name} << "mine";
    std::ofstream{folder / left_behind} << "half";
    std::ofstream{folder / being_written} << "half";
    fs::create_directory(folder / "Quorvash_Tembrile_Save_6.writing-abcdef");

    // Another game that is running holds a lock on what it writes.
    const int other_game = open((folder / being_written).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(other_game, LOCK_EX), 0);
    { DiskFiles start{folder.path}; }
    close(other_game);

    std::set<std::string> kept = not_ours;
    kept.insert({being_written, "Quorvash_Tembrile_Save_6.writing-abcdef"});
    EXPECT_EQ(names_in(folder.path), kept);
    for (const std::string& name : not_ours) EXPECT_EQ(on_disk(folder.path, name).bytes, "mine") << name;
}

/// What a writer that is killed had handed over, in memory that outlives it: the count at each of its milliseconds.
struct HandedOver {
    static constexpr int milliseconds = 4000;

    std::atomic<std::int64_t> start{0};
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
    if (stored.status != FileContents::Status::read || !file) _exit(EXIT_FAILURE);

    handed.start = now_in_nanoseconds();
    for (double count = file->number(save_key::play_time);;) {
        file->write_number(save_key::play_time, ++count);
        files.replace(slot_file_name(1), file->encode());
        const std::int64_t millisecond = (now_in_nanoseconds() - handed.start) / 1'000'000;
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

    std::mt19937 random{13};
    double last_count = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(kill);
        auto* const handed = new (shared) HandedOver;
        const pid_t writer = fork();
        if (writer == 0) change_until_killed(folder.path, *handed);
        while (handed->start == 0) std::this_thread::yield();
        const bool long_run = kill % long_runs_every == long_runs_every - 1;
        std::uniform_int_distribution<int> microseconds{long_run ? 1'100'000 : 0, long_run ? 1'300'000 : 30'000};
        std::this_thread::sleep_for(std::chrono::microseconds{microseconds(random)});
        ::kill(writer, SIGKILL);
        const std::int64_t killed_at = (now_in_nanoseconds() - handed->start) / 1'000'000;
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer could not start";

        const FileContents stored = on_disk(folder.path, slot_file_name(1));
        const std::optional<SaveFile> file = SaveFile::decode(stored.bytes);
        ASSERT_EQ(stored.status, FileContents::Status::read);
        ASSERT_TRUE(file);
        for (const SaveKey& key : every_key()) ASSERT_TRUE(file->has(key)) << key.section << " " << key.name;
        const double count = file->number(save_key::play_time);
        EXPECT_GE(count, last_count);
        last_count = count;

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
#endif

TEST(ContentCheck, NamesTheFileThatIsMissingOrBroken) {
    const ScratchFolder folder;
    Content content{.images = {{.file = folder / "image.png", .frames = 2, .columns = 2}},
                    .sounds = {{.file = folder / "sound.ogg"}}};
    const auto mend = [&] {
        Picture{{8, 8}, red}.save_png(content.images[0].file);
        fs::copy_file(test_content()[Sound::snd_gun].file, content.sounds[0].file,
                      fs::copy_options::overwrite_existing);
    };
    void (*const harms[])(const std::string&){
        [](const std::string& file) { fs::remove(file); },
        [](const std::string& file) { fs::resize_file(file, 0); },
        [](const std::string& file) { fs::resize_file(file, fs::file_size(file) - 3); },
        [](const std::string& file) { std::fstream{file}.seekp(-20, std::ios::end) << "rot"; },
        [](const std::string& file) {
            Picture{{7, 8}, red}.save_png(file);
        },
    };
    const auto check = [&] { check_images_and_sounds(content); };
    for (const std::string& file : {content.images[0].file, content.sounds[0].file}) {
        for (const auto harm : harms) {
            mend();
            EXPECT_NO_THROW(check());
            harm(file);
            EXPECT_THAT(check, testing::ThrowsMessage<ContentError>(testing::HasSubstr(file)));
        }
    }
}

}  // namespace
}  // namespace quorvash
