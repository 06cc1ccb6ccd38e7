#pragma once

#include <gmock/gmock.h>

#include "driver/arena.hpp"
#include "gameplay/enemies/zombie_bomb.hpp"

namespace quorvash {

MATCHER_P(IsAt, place, "") { return glm::distance(arg, Vec2{place}) < 0.02f; }

/// How far something moves in the next frames.
inline Vec2 travel(Arena& arena, const Object& object, int frames = 1) {
    const Vec2 start = object.position();
    arena.run(frames);
    return object.position() - start;
}

/// An enemy that stands still and outlasts any attack.
struct Dummy {
    static constexpr double full_hp = 1e6;
    ZombieBomb& body;

    Dummy(Arena& arena, Vec2 offset) : body{arena.add<ZombieBomb>(offset)} { body.hp = full_hp; }
    double damage() const { return full_hp - body.hp; }
};

/// A zombie of Onslaught or Defence that has already risen from the ground.
template <class T>
T& add_risen(Arena& arena, Vec2 offset) {
    T& zombie = arena.add<T>(offset);
    while (!zombie.finished_spawning) arena.run();
    return zombie;
}

/// Takes effect at the end of the one frame that it plays.
inline void toggle_pause(Arena& arena) { arena.hold(Key::escape).hold(Key::escape, false).run(); }

inline int times_played(Arena& arena, Sound sound) { return arena.platform.audio.times_played(sound); }
inline double saved(Arena& arena, const SaveKey& key) { return arena.stored(slot_file_name(1)).number(key); }

}  // namespace quorvash
