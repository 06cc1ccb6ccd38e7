/*
 * Builds the Content from the tables in the content folder. Image and sound entries may be spread
 * over several tables in their folders, while the fonts share one. For each name that load is
 * given, it finds the entry, and a reader checks its keys and fills in defaults. Only the paths of
 * pictures and sounds are put together here, without opening those files.
 */
#include "engine/content/content.hpp"

#include <filesystem>

#include <fmt/core.h>

#include "engine/content/content_error.hpp"
#include "engine/content/system_path.hpp"
#include "engine/content/toml_reading.hpp"

namespace quorvash {
namespace {

using namespace toml_reading;

constexpr int most_frames = 256;

std::vector<toml::table> tables_in(const std::string& folder) {
    std::error_code error;
    std::vector<toml::table> tables;
    for (const auto& entry : std::filesystem::directory_iterator{system_path(folder), error}) {
        if (entry.path().extension() == ".toml") tables.push_back(parse_file(game_path(entry.path())));
    }
    // When the folder cannot be opened, the iterator starts out equal to the end, so the loop is
    // skipped and this check does the reporting.
    if (error) throw ContentError{folder, "cannot be opened"};
    return tables;
}

// The first table with the name wins, and a folder is listed in no set order, so a name belongs in
// one table only. The result refers into tables, which must outlive it.
const toml::table& entry_for(const char* name, const std::vector<toml::table>& tables, const std::string& folder) {
    for (const auto& table : tables) {
        if (const auto* entry = table.get(name)) return as_table(*entry);
    }
    throw ContentError{folder, fmt::format("no table here has an entry [{}]", name)};
}

ImageInfo read_image(const toml::table& entry, std::string file) {
    allow_only(entry, {"size", "frames", "columns", "origin", "box", "circle"});
    ImageInfo image{.file = std::move(file)};
    if (const auto* frames = entry.get("frames")) image.frames = as_whole(*frames, 1, most_frames);
    // Frames must be read first, as they bound the columns: with 8 frames, columns may be 1 to 8,
    // and leaving them out gives 8, a single row.
    image.columns = entry.contains("columns") ? as_whole(*entry.get("columns"), 1, image.frames) : image.frames;

    const Vec2 size = entry.contains("size") ? as_pair(*entry.get("size")) : Vec2{1};
    const Vec2 origin = entry.contains("origin") ? as_pair(*entry.get("origin")) : size / 2.f;
    // The area is placed so that the origin falls on zero: a size of 2 by 1 with no origin given
    // has it at (1, 0.5), and the area is put at (-1, -0.5).
    image.area = Rect::at(-origin, size);

    // The whole frame is the shape unless the entry says otherwise. A later line replaces an
    // earlier one, so a circle wins over a box.
    image.shape = Shape::box(image.area);
    if (const auto* box = entry.get("box")) image.shape = Shape::box(as_pair(*box));
    if (const auto* circle = entry.get("circle")) image.shape = Shape::circle(as_number(*circle));
    return image;
}

SoundKind as_sound_kind(const toml::node& node) {
    const std::string kind = as_text(node);
    if (kind == "effect") return SoundKind::effect;
    if (kind == "voice") return SoundKind::voice;
    if (kind == "music") return SoundKind::music;
    fail(node, R"(the kind is "effect", "voice" or "music")");
}

SoundInfo read_sound(const toml::table& entry, std::string file) {
    allow_only(entry, {"kind", "gain", "stream"});
    // Only the kind is required. Without the others, the gain stays 1 and the sound is not
    // streamed.
    SoundInfo sound{.file = std::move(file), .kind = as_sound_kind(required(entry, "kind"))};
    if (const auto* gain = entry.get("gain")) sound.gain = as_number(*gain);
    if (const auto* stream = entry.get("stream")) sound.stream = as_flag(*stream);
    return sound;
}

Typeface read_font(const toml::table& entry, const std::string& folder) {
    constexpr int largest = 200;
    allow_only(entry, {"file", "size", "line"});
    return Typeface(fmt::format("{}/{}", folder, as_text(required(entry, "file"))),
                    as_whole(required(entry, "size"), 1, largest), as_whole(required(entry, "line"), 1, largest));
}

}  // namespace

Content Content::load(const std::string& folder, const ContentNames& names) {
    Content content{.folder = folder};

    const std::string images = folder + "/images";
    const auto image_tables = tables_in(images);
    // One push for each name, in the order of names, is what lets an Image's number serve as its
    // index. Skipping a name would shift all that follow; the sounds and fonts below rely on the
    // same.
    for (const char* name : names.images) {
        content.images.push_back(
            read_image(entry_for(name, image_tables, images), fmt::format("{}/{}.png", images, name)));
    }

    const std::string sounds = folder + "/sounds";
    const auto sound_tables = tables_in(sounds);
    for (const char* name : names.sounds) {
        content.sounds.push_back(
            read_sound(entry_for(name, sound_tables, sounds), fmt::format("{}/{}.ogg", sounds, name)));
    }

    const toml::table fonts = parse_file(folder + "/fonts.toml");
    for (const char* name : names.fonts)
        content.fonts.push_back(read_font(as_table(required(fonts, name)), folder + "/fonts"));
    return content;
}

}  // namespace quorvash
