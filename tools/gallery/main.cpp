/*
 * Runs the adders one after another on a single Gallery, which holds the target folder and the
 * filter and counts what was made and what failed.
 */
#include <fmt/core.h>

#include "gallery/gallery.hpp"
#include "gallery/subjects.hpp"

int main(int argc, char** argv) try {
    using namespace quorvash;
    // A first argument that starts with a dash shows the usage as well, so "gallery --help" makes
    // no folder of that name.
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        fmt::print(stderr,
                   "usage: gallery DIR [FILTER]\n"
                   "Writes DIR/<folder>/<name>.png for every picture whose \"folder/name\" contains FILTER.\n");
        return 2;
    }

    Gallery gallery{argv[1], argc == 3 ? argv[2] : ""};
    add_scenes(gallery);
    add_menus(gallery);
    add_props(gallery);
    add_plans(gallery);
    add_tours(gallery);
    add_level_views(gallery);
    add_world(gallery);
    add_fight(gallery);
    add_action(gallery);
    add_overlay(gallery);
    add_results(gallery);

    fmt::print("{} made, {} failed\n", gallery.made(), gallery.failed());
    // Making no picture at all counts as failure, so a filter that matches nothing exits with 1.
    return gallery.failed() == 0 && gallery.made() > 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
