#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "content_names.hpp"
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

TEST(DiskFiles, KeepsAndRemovesFiles) {
    const ScratchFolder folder;
    DiskFiles files{folder / "not yet there"};
    const std::string bytes{"new\0\r\n", 6};
    EXPECT_EQ(files.read("save").status, missing);
    EXPECT_TRUE(files.replace("save", "old and longer"));
    EXPECT_TRUE(files.replace("save", bytes));
    EXPECT_EQ(files.read("save").bytes, bytes);
    EXPECT_TRUE(files.remove("save"));
    EXPECT_TRUE(files.remove("save"));
    EXPECT_TRUE(fs::is_empty(files.folder()));
}

TEST(DiskFiles, AWriteThatFailsHalfwayLeavesTheOldFileAndNoLitter) {
    const ScratchFolder folder;
    DiskFiles files{folder.path};
    ASSERT_TRUE(files.replace("save", "old"));
    const bool replaced = (FullDisk{}, files.replace("save", "far too long for the disk"));
    EXPECT_FALSE(replaced);
    EXPECT_EQ(files.read("save").bytes, "old");
    EXPECT_EQ(std::distance(fs::directory_iterator{folder.path}, {}), 1);
}

TEST(DiskFiles, DyingInTheMiddleOfAWriteLeavesTheOldFile) {
    const ScratchFolder folder;
    DiskFiles files{folder.path};
    ASSERT_TRUE(files.replace("save", "old"));
    const auto die_writing = [&] {
        const FullDisk full;
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        files.replace("save", "far too long for the disk");
    };
    EXPECT_EXIT(die_writing(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(files.read("save").bytes, "old");
}

TEST(DiskFiles, ReportsWhatItCannotDo) {
    const ScratchFolder folder;
    DiskFiles files{folder.path};
    fs::create_directory(folder / "blocked");
    EXPECT_EQ(files.read("blocked").status, unreadable);
    EXPECT_FALSE(files.replace("blocked", "x"));
    EXPECT_FALSE(files.remove("blocked"));

    ASSERT_TRUE(files.replace("huge", std::string(Files::largest_file + 1, 'x')));
    EXPECT_EQ(files.read("huge").status, unreadable);
    EXPECT_FALSE(files.replace("blocked/../elsewhere", "x"));
    EXPECT_FALSE(DiskFiles{""}.replace("save", "x"));
}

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
