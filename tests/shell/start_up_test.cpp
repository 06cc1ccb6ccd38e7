#include <gtest/gtest.h>

#include "driver/driver.hpp"

namespace quorvash {
namespace {

TEST(StartUp, AsksForALanguageOnlyWhenNoneIsStored) {
    Driver driver;
    EXPECT_EQ(driver.launch().run(2).scene().id(), SceneId::language);

    driver.store(settings_file_name, save_key::language, 0.4).launch();
    EXPECT_EQ(driver.run(167).scene().id(), SceneId::intro_scene);
    EXPECT_EQ(driver.run().scene().id(), SceneId::title);
    EXPECT_EQ(driver.platform.audio.times_played(Sound::snd_en_company), 1);
}

}  // namespace
}  // namespace quorvash
