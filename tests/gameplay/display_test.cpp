/*
 * Finds buttons, icons and markers by looking up where their images were drawn, then presses or
 * measures them there. This ties input to the picture: a button that works somewhere other than
 * where it is drawn fails its test. Helpers return the centres of an image's copies in drawing
 * order, so the indices used by the tests depend on that order.
 */
#include "gameplay/enemies/zombie_bomb.hpp"
#include "gameplay/on_screen.hpp"
#include "gameplay/turrets/turret_ak.hpp"
#include "gameplay/turrets/turret_slow.hpp"
#include "gameplay/weapons/bullet.hpp"

namespace quorvash {
namespace {

/// Where each copy of an image is on the screen, in the order of drawing.
std::vector<Vec2> places_of(Arena& arena, Image image) {
    // Calling this draws a frame, so the places belong to the present state; a list kept from
    // earlier does not follow later changes.
    std::vector<Vec2> places;
    for (const auto& drawn : arena.draw().platform.renderer.draws_with(image))
        places.push_back(drawn.bounds().centre());
    return places;
}

Vec2 pause_button(Arena& arena) { return places_of(arena, Image::spr_touch_screen_button).at(0); }

Arena& begin_by_touch(Arena& phone) {
    // Play is started through the briefing's button, so the game has already received a touch when
    // a test begins.
    phone.brief(SceneId::onslaught_facility).click("Start");
    return phone;
}

TEST(TouchButtons, PauseWorksWhereItIsDrawnAloneAndInCoop) {
    for (const bool coop : {false, true}) {
        Arena phone{Os::android};
        if (coop) phone.with_partner();
        begin_by_touch(phone);
        EXPECT_THAT(buttons(phone.click(pause_button(phone))), testing::SizeIs(4));
        EXPECT_FALSE(phone.click("Resume").scene().paused);
        // Pausing a second time shows that the press on "Resume" has not left the button stuck.
        EXPECT_TRUE(phone.click(pause_button(phone)).scene().paused);
    }
}

TEST(TouchButtons, AHeldButtonPlacesOneTurretAndAnotherPicksItUp) {
    Arena phone{Os::android};
    begin_by_touch(phone).hud().turret = 3;
    // The first copy is the pause button; the second places the AK turret and the third the slow
    // one.
    const std::vector<Vec2> places = places_of(phone, Image::spr_touch_screen_button);
    ASSERT_EQ(places.size(), 3);

    // Ten frames of holding must count as one press, or more turrets would follow.
    phone.point_at(places[2]).hold_pointer().run(10).hold_pointer(false).run();
    EXPECT_EQ(phone.scene().count<TurretSlow>(), 1);
    EXPECT_FALSE(phone.scene().any<Bullet>()) << "the finger worked the aiming stick";

    phone.click(places_of(phone, Image::spr_touch_screen_button).at(1));
    EXPECT_FALSE(phone.scene().any<ParTurret>());
    phone.click(places[1]);
    EXPECT_EQ(phone.scene().count<TurretAk>(), 1);
    EXPECT_EQ(phone.player().position(), Arena::centre) << "the finger worked the walking stick";
}

TEST(TouchButtons, AFingerPicksOwnedWeaponsAsItSlidesOverThem) {
    Arena phone{Os::android};
    begin_by_touch(phone).give(Weapon::smg).give(Weapon::saw).give(Weapon::pistols);
    phone.hold_pointer(true, 2);
    // The finger is already down and only moves. The shotgun was never given, so passing over its
    // icon leaves the saw in hand.
    for (const auto& [touched, in_hand] :
         {std::pair{Weapon::saw, Weapon::saw}, {Weapon::shotgun, Weapon::saw}, {Weapon::smg, Weapon::smg}}) {
        phone.point_at(places_of(phone, kind_of(touched).icon).at(0), 2).run();
        EXPECT_EQ(phone.player().arsenal.current(), in_hand);
    }
}

TEST(TouchButtons, AMouseCannotPressThem) {
    Arena arena;
    arena.begin();
    // The button is drawn here as well, since at(0) would throw otherwise; what differs is that
    // the pointer is a mouse.
    arena.click(places_of(arena, Image::spr_touch_screen_button).at(0)).click({arena.scene().views.size.x / 2, 30});
    EXPECT_FALSE(arena.scene().any<ParTurret>());
    EXPECT_FALSE(arena.scene().paused);
}

TEST(Minimap, AFarEnemySitsOnTheRimAndAheadIsUpWithAPad) {
    Arena arena;
    arena.platform.input.plug_pad(0);
    arena.begin().run(2);
    arena.add<ZombieBomb>({900, 0});
    const auto blip = [&] {
        return places_of(arena, Image::spr_mini_enemy).at(0) - places_of(arena, Image::spr_mini_player).at(0);
    };
    // An enemy 900 units away appears 40 from the player's marker. After the pad's button is
    // pressed, the same enemy moves from the right to the top of the map.
    EXPECT_LT(glm::distance(blip(), {40, 0}), 0.5);
    arena.tap(0, PadControl::shoulder_l);
    EXPECT_LT(glm::distance(blip(), {0, -40}), 0.5);
}

TEST(Crosshair, InCoopItAndThePointerStayInTheFirstView) {
    Arena arena;
    // The width of one view is where the second begins. Pointing 100 beyond it must leave both the
    // crosshair and the pointer at the seam.
    const float seam = arena.with_partner().begin().scene().views.size.x;
    arena.point_at({seam + 100, 200}).run();
    EXPECT_NEAR(places_of(arena, Image::spr_cross_hair).at(0).x, seam, 1);
    EXPECT_NEAR(arena.run().game().input.pointer_position().x, seam, 1);
}

}  // namespace
}  // namespace quorvash
