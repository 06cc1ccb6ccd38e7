/*
 * Copies a handful of game files into a folder named in several scripts and loads each kind
 * through the code the game uses, from the content lists down to single pictures, sounds and
 * levels. A separate test checks that the content folder is found whatever the working folder is.
 */
#include <gtest/gtest.h>

#include "driver/driver.hpp"
#include "engine/content/content_folder.hpp"
#include "engine/content/system_path.hpp"
#include "platform/desktop/al/vorbis_file.hpp"
#include "platform/desktop/content_check.hpp"
#include "platform/desktop/gl/picture.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/scratch_folder.hpp"
#include "support/test_content.hpp"

namespace quorvash {
namespace {

namespace fs = std::filesystem;

/// A few of the game's files, copied into a folder whose name no code page of Windows spells whole.
class ContentUnderAnyName : public testing::Test {
protected:
    ScratchFolder scratch;
    // Built from the scratch folder, which therefore has to be declared first.
    const std::string folder = scratch / "Juegos de Ñandú — Ωμέγα 遊戲";
    const char* const images[1]{"txt_light"};
    const char* const sounds[1]{"snd_key_1"};
    const char* const fonts[1]{"fnt_text"};

    // The copies must cover the names listed above and the tables that describe them, so a name
    // added there needs its file here.
    void SetUp() override {
        const fs::path from = system_path(test_content().folder), to = system_path(folder);
        for (const char* file :
             {"icon.png", "fonts.toml", "images/props.toml", "images/txt_light.png", "sounds/sounds.toml",
              "sounds/snd_key_1.ogg", "fonts/RobotoCondensed-Medium.ttf", "levels/mission_facility.toml"}) {
            // copy_file makes no folders, so the parent comes first.
            fs::create_directories((to / file).parent_path());
            fs::copy_file(from / file, to / file);
        }
    }
};

TEST_F(ContentUnderAnyName, EveryKindOfFileIsFound) {
    const Content content = Content::load(folder, {images, sounds, fonts});
    EXPECT_NO_THROW(check_images_and_sounds(content));
    EXPECT_EQ(Picture::load_png(content.images[0].file).size, Pixels(128, 4));
    EXPECT_EQ(Picture::load_png(folder + "/icon.png").size.x, 256);
    EXPECT_GT(VorbisFile{content.sounds[0].file}.sample_count(), 0);
    EXPECT_GT(content.fonts[0].glyph(U'Ñ').advance, 0);
    EXPECT_FALSE(LevelFile::load(folder, SceneId::mission_facility, game_data().types).records.empty());

    RecordingAudio audio{content, [] { return 0; }};
    audio.play(Sound{0}, {});
    EXPECT_TRUE(audio.is_playing(Sound{0}));
}

TEST(ContentFolder, IsTheProgramsOwnFromAnyWorkingFolder) {
    const std::string found = find_content_folder();
    // A relative path would pass the comparison below and yet point elsewhere once the working
    // folder has changed.
    EXPECT_TRUE(system_path(found).is_absolute()) << found;
    const ScratchFolder elsewhere;
    const fs::path working = fs::current_path();
    fs::current_path(system_path(elsewhere.path));
    EXPECT_EQ(find_content_folder(), found);
    // The working folder belongs to the whole process, so it is put back for later tests and
    // before the scratch folder goes out of scope.
    fs::current_path(working);
}

}  // namespace
}  // namespace quorvash
