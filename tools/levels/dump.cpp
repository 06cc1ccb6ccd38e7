/*
 * Builds the JSON text from the inside out: each json_of() turns one value into finished text, and
 * JsonObject joins such texts under their keys. Members appear in the order in which they were
 * added. An angle of 0 or a scale of 1 is left out, so whoever reads the output has to supply it.
 */
#include "levels/dump.hpp"

#include <fmt/format.h>

namespace quorvash {
namespace {

/// Names of types and scenes are plain words, so nothing here needs escaping.
class JsonObject {
public:
    template <class T>
    JsonObject& add(std::string_view key, const T& json) {
        // The value is taken as finished JSON, so plain text must go through add_text() to get its
        // quotes.
        members.push_back(fmt::format("\"{}\": {}", key, json));
        return *this;
    }

    // More specialised than the template above, so an optional comes here, and an empty one adds
    // no member at all.
    template <class T>
    JsonObject& add(std::string_view key, const std::optional<T>& value) {
        return value ? add(key, *value) : *this;
    }

    JsonObject& add_text(std::string_view key, std::string_view text) { return add(key, fmt::format("\"{}\"", text)); }

    std::string text(std::string_view comma = ", ") const { return fmt::format("{{{}}}", fmt::join(members, comma)); }

private:
    std::vector<std::string> members;
};

std::string json_of(Vec2 point) { return fmt::format("[{}, {}]", point.x, point.y); }
std::string json_of(const Variants& variants) { return fmt::format("[{}]", fmt::join(members_of(variants), ", ")); }

std::string json_of(const Alert& alert) {
    JsonObject edges;
    for (std::size_t i = 0; i < alert.size(); ++i) {
        // An edge that is not set is left out; one that is set without a fixed value becomes the
        // string "start".
        if (alert[i]) edges.add(alert_edge_names[i], alert[i]->fixed ? fmt::to_string(*alert[i]->fixed) : "\"start\"");
    }
    return edges.text();
}

std::string json_of(const LayoutRecord& record) {
    JsonObject json;
    json.add_text("type", record.type).add("x", record.position.x).add("y", record.position.y);
    if (record.angle != 0) json.add("angle", record.angle);
    if (record.scale != Vec2{1}) json.add("scale_x", record.scale.x).add("scale_y", record.scale.y);
    json.add("direction", record.direction).add("start_aim", record.start_aim);
    json.add("start_health", record.start_health).add("turrets", record.turrets);
    if (record.alert) json.add("alert", json_of(*record.alert));
    if (record.present_in) json.add("present_in", json_of(*record.present_in));
    if (record.sealed_in.any()) json.add("sealed_in", json_of(record.sealed_in));
    if (record.moved_in.any()) json.add("moved_in", json_of(record.moved_in)).add("moved_by", json_of(record.moved_by));
    return json.text();
}

template <class T>
std::string json_of(const std::vector<T>& entries, std::string_view gap) {
    std::vector<std::string> texts;
    for (const T& entry : entries) texts.push_back(json_of(entry));
    // With an empty gap two points give [[0, 0],[10, 0]]; with a line break in the gap each entry
    // starts a line of its own.
    return fmt::format("[{}{}]", gap, fmt::join(texts, fmt::format(",{}", gap)));
}

std::string json_of(const LevelFile& level) {
    JsonObject json;
    json.add("width", level.size.x).add("height", level.size.y);
    // The enum's value is the index, so the names must keep its order.
    json.add_text("set_up", scene_set_up_names[static_cast<std::size_t>(level.set_up)]);
    if (!level.path.empty()) {
        json.add("path", JsonObject{}.add_text("name", level.path_name).add("points", json_of(level.path, "")).text());
    }
    return json.add("records", json_of(level.records, "\n  ")).text();
}

}  // namespace

std::string as_json(std::span<const LevelFile> levels) {
    JsonObject json;
    for (const LevelFile& level : levels) json.add(scene_name(level.scene), json_of(level));
    return json.text(",\n");
}

}  // namespace quorvash
