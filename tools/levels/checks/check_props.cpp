#include <limits>
#include <map>

#include <fmt/format.h>

#include "engine/core/random.hpp"
#include "levels/checks/survey.hpp"
#include "shell/state.hpp"
#include "world/piece_sizes.hpp"
#include "world/prop_kinds.hpp"

namespace quorvash {
namespace {

struct Item {
    std::string_view type;
    float height;  ///< Where it is drawn: whatever stands higher over it hides it.
};
constexpr Item items_seen_from_above[]{{"health_pack", 6.5}, {"pickup_spawner", 18}};

/// The props that speak of a place. Any other prop will do anywhere.
struct Belonging {
    std::string_view type;
    std::initializer_list<std::string_view> settings;
};
const Belonging belongings[]{
    {"pine_tree", {"snow"}},
    {"cactus", {"desert"}},
    {"palm_tree", {"beach", "jungle", "desert", "office"}},
    {"beach_towel", {"beach", "jungle", "desert", "farm"}},
    {"beach_umbrella", {"beach", "jungle", "desert", "farm"}},
};

/// Solid props may touch walls and each other, and chance turns some a little further.
constexpr float overlap_allowed = 1;
/// Building stuff, which is meant to be laid against walls and against its own kind: big rocks are heaped into
/// cliffs, road blocks close gaps in rows, and bales are stacked.
constexpr std::string_view masonry[]{"block",    "crate",      "metal_crate", "door",
                                     "big_rock", "road_block", "bales",       "round_bale"};
constexpr Vec2 cell{cell_side};
/// What hides it does not stop it, so an invisible wall is laid into props on purpose.
constexpr std::string_view see_through = "invisible_wall";

const PropKind* kind_of(std::string_view type) {
    const auto kinds = prop_kinds();
    const auto found = std::ranges::find(kinds, type, &PropKind::name);
    return found == kinds.end() ? nullptr : &*found;
}

/// The largest that chance makes a prop placed at this scale.
Vec3 largest_size(const PropKind& kind, Vec2 scale) {
    if (!kind.sizing) return Vec3{1};
    Random random{1};
    Vec3 largest{};
    for (int draw = 0; draw < 200; ++draw) largest = glm::max(largest, kind.sizing(scale, random));
    // The wind adds about 1 to a swaying prop's scale across the map.
    constexpr float strongest_wind = 1 + Level::widest_sway;
    if (kind.sways) largest += Vec3{strongest_wind, strongest_wind, 0};
    return largest;
}

const Mesh& model_of(const PropKind& kind) {
    static std::map<PropModel, Mesh> built;
    auto [found, fresh] = built.try_emplace(kind.model);
    if (fresh) found->second = catalogue()[static_cast<std::size_t>(kind.model)].build();
    return found->second;
}

/// What a prop, at its largest, hides from above of anything drawn at this height.
Shape cover(const LayoutRecord& prop, const PropKind& kind, float height) {
    const Vec3 size = largest_size(kind, prop.scale);
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    float reach = 0;
    for (const Vertex& vertex : model_of(kind)) {
        if (vertex.position.z * size.z <= height) continue;
        const Vec2 point = Vec2{vertex.position} * Vec2{size};
        low = glm::min(low, point);
        high = glm::max(high, point);
        reach = std::max(reach, glm::length(point));
    }
    if (reach == 0) return {};
    const bool turned_by_chance =
        kind.heading == PropKind::Heading::random || kind.heading == PropKind::Heading::random_or_given;
    if (turned_by_chance) return Shape::circle(2 * reach).moved(prop.position);
    return Shape::box(Rect{low.x, low.y, high.x, high.y}).placed(prop.position, prop.angle, Vec2{1});
}

void check_cover(const Survey& survey, Findings& findings) {
    std::vector<LayoutRecord> props;
    for (const LayoutRecord& record : survey.level.records) {
        // A lamp's arm is too thin to hide anything.
        if (kind_of(record.type) && record.type != "light_pole" && record.stands_in(survey.variant)) {
            props.emplace_back(record).position = record.position_in(survey.variant);
        }
    }
    for (const auto& [type, height] : items_seen_from_above) {
        const std::vector<LayoutRecord> items = survey.placed(type);
        if (items.empty()) continue;
        for (const LayoutRecord& prop : props) {
            const Shape hidden = cover(prop, *kind_of(prop.type), height);
            for (const LayoutRecord& item : items) {
                if (!hidden.overlaps(Shape::circle(1).moved(item.position))) continue;
                findings.fail(fmt::format("{} cannot be seen under {}", described(item), described(prop)));
            }
        }
    }
}

Shape footprint(const LayoutRecord& record, const PropKind& kind) {
    const Vec2 scale = kind.stretches ? record.scale : Vec2{1};
    const Vec2 size = kind.footprint.bounds().size() * scale;
    const Vec2 trimmed = glm::max(size - 2 * overlap_allowed, Vec2{1}) / size;
    // A footprint that does not lie around the position, as a big rock's, is trimmed towards its own middle.
    const Vec2 middle = kind.footprint.bounds().centre() * scale;
    return kind.footprint.placed({}, 0, scale)
        .moved(-middle)
        .placed({}, 0, trimmed)
        .moved(middle)
        .placed(record.position, record.angle, Vec2{1});
}

void check_overlaps(const Survey& survey, Findings& findings) {
    struct Solid {
        LayoutRecord record;
        Shape shape;
        bool prop;
    };
    std::vector<Solid> solids;
    for (LayoutRecord record : survey.level.records) {
        if (!record.stands_in(survey.variant) || record.type == see_through) continue;
        record.position = record.position_in(survey.variant);
        const PropKind* kind = kind_of(record.type);
        const bool building =
            families::has(masonry, record.type) || record.type.starts_with("hoz_") || record.type.starts_with("ver_");
        if (building) {
            if (kind) {
                solids.push_back({record, kind->footprint.placed(record.position, record.angle, record.scale), false});
            } else {
                const Rect area = piece_size(record.type) ? record.area() : Rect::around(record.position, cell);
                solids.push_back({record, Shape::box(area), false});
            }
        } else if (kind && kind->body == PropKind::Body::solid) {
            solids.push_back({record, footprint(record, *kind), true});
        }
    }
    for (std::size_t i = 0; i < solids.size(); ++i) {
        if (!solids[i].prop) continue;
        for (std::size_t j = 0; j < solids.size(); ++j) {
            const bool told = solids[j].prop && j < i;  // Two props that meet are told once.
            if (i == j || told || !solids[i].shape.overlaps(solids[j].shape)) continue;
            findings.fail(
                fmt::format("{} is pushed into {}", described(solids[i].record), described(solids[j].record)));
        }
    }
}

void check_settings(const Survey& survey, Findings& findings) {
    const std::string_view setting = map_name(survey.level.scene);
    for (const auto& [type, settings] : belongings) {
        if (std::ranges::find(settings, setting) != settings.end()) continue;
        for (const LayoutRecord& prop : survey.placed(type)) {
            findings.fail(fmt::format("{} does not belong in the {}", described(prop), setting));
        }
    }
}

}  // namespace

void check_props(const Survey& survey, Findings& findings) {
    check_cover(survey, findings);
    check_overlaps(survey, findings);
    check_settings(survey, findings);
}

}  // namespace quorvash
