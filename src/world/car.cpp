/*
 * Picks a wreck's look once, at creation, then adds another fire near it on each step that isn't
 * paused.
 */
#include "world/car.hpp"

#include "content_names.hpp"
#include "engine/core/random.hpp"

namespace quorvash {
namespace {

constexpr std::array looks{std::pair{PropModel::mod_car, Image::txt_car},
                           std::pair{PropModel::mod_car_2, Image::txt_car_2},
                           std::pair{PropModel::mod_car_3, Image::txt_car_3}};
constexpr float flame_reach = 20;

}  // namespace

void Car::on_create() {
    SolidProp::on_create();
    // Model and texture are picked as a pair, so that a body never wears another's texture.
    std::tie(model, texture) = random().pick(looks);
}

void Car::step() {
    if (!paused()) scene().create("fire", position() + random().offset(flame_reach));
}

}  // namespace quorvash
