#pragma once

#include <functional>
#include <map>

#include "engine/platform/files.hpp"
#include "engine/platform/platform.hpp"
#include "shell/saves/save_file.hpp"

namespace quorvash {

inline const std::string settings_file_name = "Quorvash_Tembrile_Temp";
std::string slot_file_name(int slot);

/// The save files. A change is made at once, encoded and handed to the platform's writer, which puts it on the disk
/// without the frame waiting. The text of each file is decoded only when it is not the text that was decoded or
/// encoded last, so a kill does not decode.
class SaveStore {
public:
    using Change = std::function<void(SaveFile&)>;

    SaveStore(const Platform& platform, const State& state) : platform{platform}, state{state} {}

    /// A file that is missing, unreadable or damaged opens as empty. What it gives lasts until the next change.
    const SaveFile& open_savefile(const std::string& name);
    const SaveFile& open_slot(int slot) { return open_savefile(slot_file_name(slot)); }

    /// An unreadable file is never replaced, and a damaged one is first kept beside it, which the player is told. When
    /// the change cannot be stored the old file stays, and the player is told, once a run.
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
    /// Keeps the damaged text of the file beside it.
    bool keep_safe(const std::string& name, const std::string& bytes);
    /// Null when the file is unreadable or damaged.
    SaveFile* decoded(const std::string& name, const FileContents& stored);
    void tell_of_failure();
};

}  // namespace quorvash
