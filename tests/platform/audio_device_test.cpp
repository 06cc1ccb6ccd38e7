/*
 * Checks that prefer_settings puts the path it is given into ALSOFT_CONF when that is unset and
 * leaves a value already there alone.
 */
#include "platform/desktop/al/audio_device.hpp"

#include <gmock/gmock.h>

#include "engine/content/system_path.hpp"
#include "platform/environment.hpp"

namespace quorvash {
namespace {

using testing::Each, testing::Optional;

TEST(AudioSettings, AreNamedToOpenAlInFullUnlessThePlayerNamedHisOwn) {
    constexpr const char* variable = "ALSOFT_CONF";
    const std::string ours = "C:/Users/José/Juegos/Ærø/content/sounds/output.conf";
    // A value inherited from the shell would pass for the player's own choice, so it is cleared
    // first.
    set_environment_variable(variable, std::nullopt);
    AudioDevice::prefer_settings(ours);
    // Each reader of the environment has to see the path, accents included.
    EXPECT_THAT(environment_variable(variable), Each(Optional(system_path(ours))));

    const std::string players = "C:/Users/José/Juegos/alsoft.ini";
    set_environment_variable(variable, system_path(players));
    AudioDevice::prefer_settings(ours);
    EXPECT_THAT(environment_variable(variable), Each(Optional(system_path(players))));
    set_environment_variable(variable, std::nullopt);
}

}  // namespace
}  // namespace quorvash
