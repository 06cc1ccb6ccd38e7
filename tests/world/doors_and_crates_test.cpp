/*
 * Drives doors and crates in a small level and judges them by what is drawn, what is solid and
 * what is heard. A door's leaves part by 2 a frame up to 36, so the expected gaps follow from
 * counting frames. Reading a gap draws the scene without advancing it.
 */
#include <gmock/gmock.h>

#include "world/crate.hpp"
#include "world/door.hpp"
#include "world/plot.hpp"

namespace quorvash {
namespace {

using testing::SizeIs;

// Far enough from the origin, where the player starts, for the door to begin shut and out of
// hearing.
constexpr Vec2 doorway{1000, 0};
/// From the doorway's centre to that of a walker whose box is 32 from the door's.
constexpr float reach = 16 + 32 + Plot::Walker::side / 2;

struct Doors : testing::Test, Plot {
    Doors() {
        place("door", doorway).set_up = pointing(90);
        start();
    }

    /// Between the leaves, along the door's direction.
    float gap() {
        const auto leaves = drawn(Image::txt_door);
        // Without drawn leaves the result is -1, which no real gap can be mistaken for.
        return leaves.empty() ? -1 : std::round(leaves[1].bounds().top - leaves[0].bounds().bottom);
    }
    bool shut() { return scene.first<Door>()->shut(); }
    int sounds() const { return platform.audio.times_played(Sound::snd_door); }
};

TEST_F(Doors, SlideOpenWhileSomeoneIsNearAndShutBehindThem) {
    player().move_to(doorway - Vec2{reach, 0});
    run(5);
    EXPECT_TRUE(shut());
    // Even a shut door does not block: it is the picture that closes, not the way.
    EXPECT_FALSE(is_solid(doorway));

    player().move_by({1, 0});
    run();
    EXPECT_EQ(gap(), 2);
    EXPECT_FALSE(shut());
    // One frame has passed already, so these make 17 and a gap of 34. The next reaches 36, where
    // it must stay.
    run(16);
    for (int frame = 0; frame < 10; ++frame) {
        run();
        EXPECT_EQ(gap(), 36);
    }

    player().move_by({-100, 0});
    // Ten frames take the gap from 36 to 16. The pause leaves it there, and eight more frames
    // close it.
    run(10);
    EXPECT_EQ(gap(), 16);
    scene.paused = true;
    run(10);
    EXPECT_EQ(gap(), 16);
    scene.paused = false;
    run(8);
    EXPECT_TRUE(shut());
}

TEST_F(Doors, SoundOnlyFromShutAndWithinAPlayersHearing) {
    Walker& zombie = scene.create<Walker>(doorway);
    const auto come_and_go = [&](int frames_away) {
        zombie.move_to(doorway);
        run(20);
        zombie.move_to({});
        run(frames_away);
    };
    come_and_go(20);
    EXPECT_EQ(sounds(), 0);

    player().move_to(doorway - Vec2{200, 0});
    // The 20 frames open the door fully and 8 close it to 20, so the next visit finds it half
    // open. That visit's 17 frames leave a gap of 2. Neither later opening starts from shut, so
    // the count stays at 2.
    come_and_go(8);
    EXPECT_EQ(sounds(), 2);
    come_and_go(17);
    EXPECT_EQ(sounds(), 2) << "it was still half open";
    ASSERT_EQ(gap(), 2);
    come_and_go(20);
    EXPECT_EQ(sounds(), 2) << "it was still ajar";
}

TEST(Crates, CrackAtTheFirstHitAndGiveWayAtTheFifth) {
    Plot plot;
    plot.place("crate", {64, 0});
    EXPECT_THAT(plot.start().drawn(Image::txt_crate), SizeIs(1));

    for (int hit = 1; hit < 5; ++hit) {
        plot.scene.first<Crate>()->wear();
        EXPECT_THAT(plot.drawn(Image::txt_crate_cracked), SizeIs(1));
        ASSERT_TRUE(plot.is_solid({64, 0}));
    }
    plot.scene.first<Crate>()->wear();
    // The way is free straight after the fifth hit, before another frame has run.
    EXPECT_FALSE(plot.is_solid({64, 0}));
    EXPECT_THAT(plot.run().drawn(Image::txt_crate_broken), SizeIs(1));
    EXPECT_EQ(plot.platform.audio.times_played(Sound::snd_crate), 1);
}

}  // namespace
}  // namespace quorvash
