/*
 * Leads a player through a building of nine rooms while thirty zombies of three kinds follow, and
 * checks that they reach him without entering walls or turning back and forth. One helper builds
 * the rooms, another fills them, and Chase steers the player and inspects the zombies after each
 * frame. Frames have to go through Chase::run, because a frame run directly on the arena would be
 * neither watched nor healed.
 */
#include "fight.hpp"
#include "gameplay/enemies/spitting_zombies.hpp"
#include "gameplay/enemies/zombie.hpp"

namespace quorvash {
namespace {

constexpr float room = 256;
constexpr float door_width = 32;

/// Nine rooms round the player. Each inner wall has a door, this far from its middle.
void build_rooms(Arena& arena, float door_offset) {
    const auto wall = [&](bool upright, float line, float from, float to) {
        // A wall is 64 long at scale 1, so the stretch is the length divided by 64: an outer wall
        // from -384 to 384 gets 12.
        const float middle = (from + to) / 2, stretch = (to - from) / 64;
        if (upright) arena.place("ver_wall", {line, middle}).scale = {1, stretch};
        if (!upright) arena.place("hoz_wall", {middle, line}).scale = {stretch, 1};
    };
    for (const bool upright : {false, true}) {
        for (const float side : {-1.f, 1.f}) {
            wall(upright, side * 1.5f * room, -1.5f * room, 1.5f * room);
            for (const float middle : {-room, 0.f, room}) {
                // Two pieces leave the door open between them. With an offset of 80 in the middle
                // room they run from -128 to 64 and from 96 to 128.
                wall(upright, side * room / 2, middle - room / 2, middle + door_offset - door_width / 2);
                wall(upright, side * room / 2, middle + door_offset + door_width / 2, middle + room / 2);
            }
        }
    }
}

/// Keeps the player alive, and watches every step of every zombie.
struct Chase {
    struct Track {
        Vec2 last_step{};
        // Far enough in the past that a zombie's first about-turn never counts as a shudder.
        int last_about_turn = -100;
        bool arrived = false;
    };

    Arena& arena;
    std::map<const ParZombie*, Track> tracks;
    int frame = 0;
    int steps_in_walls = 0;
    int shudders = 0;  ///< About-turns that come on the heels of another.

    void run() {
        arena.state().level.health.fill(Level::full_health);
        arena.run();
        ++frame;
        for (const ParZombie& zombie : arena.scene().all<ParZombie>()) {
            Track& track = tracks[&zombie];
            const bool near = zombie.distance_to(arena.player()) < 60 && zombie.clear_line_to(arena.player());
            // Arrival latches: having once been near with a clear line is enough, even if the
            // player walks on.
            track.arrived |= near;
            steps_in_walls += arena.scene().touching<ParSolid>(zombie).any();
            const Vec2 step = zombie.position() - zombie.previous_position();
            // A standing zombie keeps its last step, so a turn made across a pause is still
            // compared with the heading before it.
            if (step == Vec2{}) continue;
            if (!near && track.last_step != Vec2{} &&
                std::abs(turn_between(heading_of(track.last_step), heading_of(step))) > 120) {
                // exchange stores this frame and returns the one of the previous about-turn. Turns
                // in frames 50 and 57 differ by 7 and count as one shudder.
                shudders += frame - std::exchange(track.last_about_turn, frame) < 10;
            }
            track.last_step = step;
        }
    }

    void walk_to(Vec2 offset) {
        for (int tries = 0; tries < 1000; ++tries) {
            const Vec2 way = Arena::centre + offset - arena.player().position();
            arena.hold(Key::d, way.x > 3).hold(Key::a, way.x < -3).hold(Key::s, way.y > 3).hold(Key::w, way.y < -3);
            // Within 3 units on both axes the line above has released all four keys, so he comes
            // to rest here.
            if (std::max(std::abs(way.x), std::abs(way.y)) <= 3) return;
            run();
        }
        ADD_FAILURE() << "the player is stuck";
    }

    int stragglers() const {
        return static_cast<int>(
            std::ranges::count(tracks, false, [](const auto& each) { return each.second.arrived; }));
    }
};

void add_crowd(Arena& arena, Random& dice) {
    for (int each = 0; each < 30; ++each) {
        // The index walks through the nine rooms: 5 gives column 1 and row 0, the room to the
        // right of the middle.
        const Vec2 place = Vec2{each % 3 - 1, each / 3 % 3 - 1} * room + dice.offset(100);
        if (each % 5 < 3) arena.add<Zombie>(place);
        if (each % 5 == 3) arena.add<ZombieRanged>(place);
        if (each % 5 == 4) arena.add<ZombieCrawling>(place);
    }
}

TEST(Crowds, FollowAPlayerThroughNarrowDoorsWithoutJammingShudderingOrEnteringWalls) {
    // The frames are enough to cross the building by its doors, and too few to follow its outer wall round.
    const std::pair<int, int> kills_and_frames[]{{0, 3200}, {50, 1100}, {149, 700}};
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        // Seeds 1 to 9 try each pair three times with centred doors, and seeds 10 to 12 try each
        // once with shifted doors.
        const auto [kills, frames] = kills_and_frames[seed % 3];
        const float door = seed <= 9 ? 0 : 80;
        SCOPED_TRACE(testing::Message{} << "seed " << seed);
        Arena arena{Os::gnu_linux, seed};
        build_rooms(arena, door);
        arena.begin().state().level.score = kills;
        Random dice{seed};
        add_crowd(arena, dice);

        Chase chase{arena};
        for (const Vec2 stop : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}) {
            // Successive stops differ in one coordinate, and the door's offset is added to both,
            // so the straight way between two rooms passes through the middle of a door.
            chase.walk_to(stop * room + door);
            for (int rest = 0; rest < 60; ++rest) chase.run();
        }
        chase.walk_to(Vec2{-room} + dice.offset(100));
        // Arrivals during the tour are forgotten, so that the frame limit measures the way to the
        // last room alone.
        for (auto& [zombie, track] : chase.tracks) track.arrived = false;
        for (int frame = 0; frame < frames && chase.stragglers() > 0; ++frame) chase.run();

        EXPECT_EQ(chase.stragglers(), 0);
        EXPECT_EQ(chase.steps_in_walls, 0);
        EXPECT_LT(chase.shudders, 10);
    }
}

}  // namespace
}  // namespace quorvash
