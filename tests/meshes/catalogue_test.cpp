/*
 * Builds the catalogue's prop models one by one and holds each mesh against a table of expected
 * triangle counts and bounding boxes, then checks that its faces are wound outward. The test walks
 * the table and uses a row's enum value as the index into catalogue(). A mesh is a plain triangle
 * list: three vertices in a row form one face, and the face helpers take the index of its first
 * vertex. Those helpers read without checking bounds, so the vertex count is asserted before they
 * run.
 */
#include "meshes/catalogue.hpp"

#include <array>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace quorvash {
namespace {

struct Shape {
    PropModel model;
    std::size_t triangles;
    Vec3 least;
    Vec3 most;
};

using enum PropModel;

// The order of the rows is free, since each is looked up by its enum value, but their number has
// to equal the size of the catalogue, so a new model needs a row here.
constexpr auto expected_shapes = std::to_array<Shape>({
    {mod_bush, 4, {-16, -16, 8}, {16, 16, 18}},
    {mod_big_leaves, 4, {-16, -16, 8}, {16, 16, 18}},
    {mod_mushroom, 4, {-16, -16, 8}, {16, 16, 18}},
    {mod_tree, 11, {-18.38, -18.38, 0}, {18.38, 18.38, 43}},
    {mod_cactus, 45, {-6.68, -3.29, 0}, {3.88, 3.88, 18}},
    {mod_car, 20, {-40, -20, 0}, {40, 20, 20}},
    {mod_car_2, 20, {-40, -20, 0}, {40, 20, 20}},
    {mod_car_3, 20, {-40, -20, 0}, {40, 20, 20}},
    {mod_light_pole, 68, {-10, -9.51, 0}, {60, 9.51, 90}},
    {mod_light_pole_light, 8, {9, -54, 30}, {115, 50, 64}},
    {mod_fire_hydrant, 59, {-7.5, -7.26, 0}, {7.5, 7.5, 21}},
    {mod_big_rock, 32, {-2, -2, 0}, {218, 136, 70}},
    {mod_plant_potted, 34, {-18.69, -19.01, -11}, {12.2, 15.33, 20.48}},
    {mod_desk, 10, {-22, -13, 0}, {22, 13, 22}},
    {mod_zombie_spawner, 27, {-47.53, -53.17, 0}, {44.55, 44.62, 41.58}},
    {mod_broken_crate, 4, {-16, -16, 8}, {16, 16, 18}},
    {mod_hay_pile, 4, {-16, -16, 8}, {16, 16, 18}},
    {mod_crate, 10, {-16, -16, 0}, {16, 16, 30}},
    {mod_crate_cracked, 10, {-16, -16, 0}, {16, 16, 30}},
    {mod_metal_crate, 10, {-16, -16, 0}, {16, 16, 30}},
    {mod_door, 10, {-8, -8, 0}, {8, 8, 28}},
    {mod_ground_fog, 10, {0, 0, 2}, {1, 1, 22}},
    {mod_bales, 50, {-31.55, -13.23, 0}, {30.8, 13.2, 24}},
    {mod_round_bale, 22, {-19.53, -20, -0.09}, {19.46, 20, 38.1}},
    {mod_tractor, 115, {-44.51, -25, 1.34}, {45, 25, 50}},
    {mod_palm_tree, 18, {-15.31, -12.26, 0}, {9.41, 13.58, 23.73}},
    {mod_beach_umbrella, 10, {-28, -39.48, 0}, {28, 13.14, 49.33}},
    {mod_cooler, 10, {-5, -9, 0}, {5, 9, 11}},
    {mod_terminal, 16, {-24, -13.5, 0}, {24, 13.5, 24}},
    {mod_water_raft, 28, {-15.86, -17.16, 0}, {17.6, 17.16, 4}},
    {mod_pine_tree, 27, {-12.96, -10.63, 0}, {13.13, 11.55, 32.34}},
    {mod_bush_red_fruit, 4, {-16, -16, 8}, {16, 16, 18}},
    {mod_road_block, 18, {-7, -22, 0}, {7, 22, 22}},
    {mod_couch, 36, {-32.5, -14.06, 0}, {32.5, 14.06, 16.88}},
    {mod_tall_grass, 2, {-13, -13, 1}, {13, 13, 1}},
    {mod_paper_on_floor, 2, {-24, -24, 0}, {24, 24, 0}},
    {mod_door_floor, 2, {-17, -17, 1}, {17, 17, 1}},
});

// Bounds grow from the first vertex and not from zero, so a model that stays clear of the origin
// gets its true box: mod_light_pole_light begins at x = 9. The mesh must not be empty.
void expect_extents(const Mesh& mesh, const Shape& shape) {
    Vec3 least = mesh.front().position;
    Vec3 most = least;
    for (const Vertex& vertex : mesh) {
        least = glm::min(least, vertex.position);
        most = glm::max(most, vertex.position);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(least[axis], shape.least[axis], 0.02) << "axis " << axis;
        EXPECT_NEAR(most[axis], shape.most[axis], 0.02) << "axis " << axis;
    }
}

// The corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1); with the last two swapped the result is
// (0,0,-1). A triangle without area gives NaN, which fails the comparison with the shading below.
Vec3 face_normal(const Mesh& mesh, std::size_t first) {
    const Vec3 origin = mesh[first].position;
    return glm::normalize(glm::cross(mesh[first + 1].position - origin, mesh[first + 2].position - origin));
}

/// Whether `point` lies straight under the triangle that starts at `first`.
bool covers(const Mesh& mesh, std::size_t first, Vec3 point) {
    const Vec3 normal = face_normal(mesh, first);
    for (std::size_t k = 0; k < 3; ++k) {
        const Vec3 from = mesh[first + k].position;
        const Vec3 to = mesh[first + (k + 1) % 3].position;
        // Seen from above, the z part tells on which side of the edge the point lies. The factor
        // normal.z makes the test the same for triangles that face up or down, and a point on an
        // edge counts as inside.
        if (glm::cross(to - from, point - from).z * normal.z < 0) return false;
    }
    // A flat triangle at z = 10 that faces down, over a point at z = 4, gives 6 * -1 * -1 = 6, so
    // it covers. A face gives about 0 for its own middle and so never hides itself, and an upright
    // one gives 0 as well.
    return glm::dot(mesh[first].position - point, normal) * normal.z > 0.001F;
}

/// Normals follow the winding, so a piece that is inside out shows as a face that looks down from the open sky.
void expect_outward_winding(const Mesh& mesh) {
    for (std::size_t first = 0; first < mesh.size(); first += 3) {
        SCOPED_TRACE(testing::Message() << "triangle " << first / 3);
        const Vec3 normal = face_normal(mesh, first);
        Vec3 middle{0};
        Vec3 shading{0};
        for (const Vertex& corner : std::span(mesh).subspan(first, 3)) {
            EXPECT_NEAR(glm::length(corner.normal), 1, 0.001);
            shading += corner.normal;
            middle += corner.position / 3.0F;
        }
        // Only the sum of the corner normals has to agree with the winding, which leaves single
        // corners free to lean for smooth shading.
        EXPECT_GT(glm::dot(shading, normal), 0);
        bool covered = false;
        for (std::size_t other = 0; other < mesh.size(); other += 3) covered = covered || covers(mesh, other, middle);
        // A face may look down only where another lies above its middle, as the underside of a box
        // does. The small slack lets upright walls pass when rounding tips them slightly downward.
        EXPECT_TRUE(covered || normal.z > -0.001F);
    }
}

TEST(PropCatalogue, EveryModelHasItsTriangleCountExtentsAndWinding) {
    // Asserted and not just expected, because the loop indexes the catalogue by enum value.
    ASSERT_EQ(catalogue().size(), expected_shapes.size());
    for (const Shape& shape : expected_shapes) {
        const CatalogueEntry& entry = catalogue()[static_cast<std::size_t>(shape.model)];
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.model, shape.model);
        const Mesh mesh = entry.build();
        ASSERT_EQ(mesh.size(), 3 * shape.triangles);
        expect_extents(mesh, shape);
        expect_outward_winding(mesh);
    }
}

}  // namespace
}  // namespace quorvash
