#pragma once

#include <functional>
#include <map>

#include "engine/platform/files.hpp"
#include "engine/platform/platform.hpp"
#include "shell/saves/save_file.hpp"
#include "shell/text/text.hpp"

namespace quorvash {

inline const std::string settings_file_name = "Quorvash_Tembrile_Temp";
std::string slot_file_name(int slot);

/// The save files. A change is made at once, encoded and handed to the platform's writer, which puts it on the disk
/// without the frame waiting. The text of each file is decoded only when it is not the text that was decoded or
/// encoded last, so a kill does not decode.
class SaveStore {
public:
    using Change = std::function<void(SaveFile&)>;

    /// A full slot is under 4 KiB. One that grows past this holds far more of somebody else's than of the game's, and
    /// writing it whole at each kill would cost the frame more than a millisecond.
    static constexpr std::size_t largest_slot = 64 << 10;

    SaveStore(const Platform& platform, const State& state) : platform{platform}, state{state} {}

    /// A file that is missing, unreadable or damaged opens as empty. What it gives lasts until the next change.
    const SaveFile& open_savefile(const std::string& name);
    const SaveFile& open_slot(int slot) { return open_savefile(slot_file_name(slot)); }

    /// An unreadable file is never replaced, and a damaged one, or one too large to be read, is first kept beside it,
    /// which the player is told. One that would grow too large keeps only what the game reads of it, and its whole text
    /// beside it. When the change cannot be stored the old file stays, and the player is told, once a run.
    void change(const std::string& name, const Change& change);

    /// Player 1's slot file, then player 2's when he plays on a slot.
    void change_in_play(const Change& change);

    void write_setting(const SaveKey& key, double value);
    void write_option(const SaveKey& key, double value);
    void write_in_play(const SaveKey& key, double value);

    void delete_slot(int slot);

    /// Waits until every change is on the disk, for a moment when the game may be left or ended.
    void settle();
    /// Tells the player when a change that was handed over could not be stored.
    void notice_failures();

private:
    const Platform& platform;
    const State& state;
    bool failure_told = false;
    struct Known {
        std::string text;
        SaveFile file;
    };
    std::map<std::string, Known> known;

    bool try_change(const std::string& name, const Change& change);
    /// Keeps the old text of a file in a copy beside it, and tells the player where.
    bool keep_safe(const std::string& copy, const std::string& bytes, const Text& notice);
    /// Keeps a file that is not read by giving it the copy's name.
    bool keep_aside(const std::string& name, const std::string& copy, const Text& notice);
    void tell_where_kept(const std::string& copy, const Text& notice);
    /// Null when the file is unreadable or damaged.
    SaveFile* decoded(const std::string& name, const FileContents& stored);
    void tell_of_failure();
};

}  // namespace quorvash
