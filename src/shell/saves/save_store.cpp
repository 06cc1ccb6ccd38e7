/*
 * Keeps the slot and settings files in step with a decoded copy of each in memory. A change reads
 * the current text, finds or decodes its contents, runs the caller's function on them, encodes the
 * result and hands it to the platform's writer. Where the old text cannot be used or the new one
 * grows too big, the old is put aside first, and failing that nothing is replaced. A failed write
 * may surface only later, through settle or notice_failures.
 */
#include "shell/saves/save_store.hpp"

#include <utility>

#include "engine/platform/files.hpp"
#include "shell/system.hpp"
#include "shell/text/formatting.hpp"
#include "shell/text/text.hpp"

namespace quorvash {
namespace {

constexpr Text str_not_saved{
    "Your progress could not be saved.##Check that the save folder can be written to and that the disk is not full.",
    "No se pudo guardar tu progreso.##Comprueba que se puede escribir en la carpeta de guardado y que el disco no está "
    "lleno."};

// The first %% takes the copy's name and the second the folder, so a translation must name them in
// that order.
constexpr Text str_not_read{
    "A save file could not be read, so a new one was begun in its place.##The old one is kept as#%%#in %%",
    "No se pudo leer un archivo guardado, así que se empezó uno nuevo en su lugar.##El antiguo se conserva como#%%#"
    "en %%"};

constexpr Text str_too_large{
    "A save file was too large to be one of the game's, so a new one was begun in its place.##The old one is kept "
    "as#%%#in %%",
    "Un archivo guardado era demasiado grande para ser del juego, así que se empezó uno nuevo en su lugar.##El "
    "antiguo se conserva como#%%#en %%"};

constexpr Text str_trimmed{
    "A save file held far more than the game keeps in it, so only the game's own was kept there.##The whole of it is "
    "kept as#%%#in %%",
    "Un archivo guardado tenía mucho más de lo que el juego guarda en él, así que solo se dejó lo del juego.##El "
    "archivo entero se conserva como#%%#en %%"};

// The result refers to the key instead of copying it, so it must run before the key goes away; the
// callers here run it at once.
SaveStore::Change writing(const SaveKey& key, double value) {
    return [&key, value](SaveFile& file) { file.write_number(key, value); };
}

}  // namespace

std::string slot_file_name(int slot) { return "Quorvash_Tembrile_Save_" + std::to_string(slot); }

// When the file decodes, the reference points at the copy kept in memory, so a later change to the
// same file shows through it.
const SaveFile& SaveStore::open_savefile(const std::string& name) {
    static const SaveFile empty;
    const SaveFile* file = decoded(name, platform.files.read(name));
    return file ? *file : empty;
}

void SaveStore::change(const std::string& name, const Change& change) {
    if (!try_change(name, change) || platform.files.failed()) tell_of_failure();
}

bool SaveStore::try_change(const std::string& name, const Change& change) {
    const FileContents old = platform.files.read(name);
    SaveFile* file = decoded(name, old);
    if (!file) {
        SaveFile fresh;
        change(fresh);  // It runs in any case, since it may also have something to note in memory.
        if (old.status == FileContents::Status::unreadable) return false;
        // One too large to read is kept as it is, by its name alone.
        const bool kept = old.status == FileContents::Status::too_large
                              ? keep_aside(name, name + ".large", str_too_large)
                              : keep_safe(name + ".damaged", old.bytes, str_not_read);
        // Without a copy of the old contents nothing is replaced, so this change is given up.
        if (!kept) return false;
        file = &(known[name].file = std::move(fresh));
    } else {
        change(*file);
    }

    std::string bytes = file->encode();
    // The limit is on the Base64 text: 65536 characters hold about 49152 bytes of INI text.
    if (bytes.size() > largest_slot) {
        if (!keep_safe(name + ".large", old.bytes, str_trimmed)) return false;
        *file = file->trimmed(save_key::every_key());
        bytes = file->encode();
    }
    // Handed over before the move below, after which bytes can no longer be relied on to hold the
    // text.
    platform.files.replace(name, bytes);
    known[name].text = std::move(bytes);
    return true;
}

SaveFile* SaveStore::decoded(const std::string& name, const FileContents& stored) {
    if (stored.status == FileContents::Status::unreadable || stored.status == FileContents::Status::too_large) {
        return nullptr;
    }
    const auto kept = known.find(name);
    // Comparing the whole text also catches a file that was changed from outside the game.
    if (kept != known.end() && kept->second.text == stored.bytes) return &kept->second.file;
    std::optional<SaveFile> file = SaveFile::decode(stored.bytes);
    if (!file) return nullptr;
    Known& fresh = known[name];
    fresh = {stored.bytes, std::move(*file)};
    return &fresh.file;
}

/// The old text must be on the disk before the file is replaced. That is rare enough to wait for.
bool SaveStore::keep_safe(const std::string& copy, const std::string& bytes, const Text& notice) {
    if (platform.files.read(copy).bytes == bytes) return true;  // Kept, and told, already.
    platform.files.replace(copy, bytes);
    // The writer does not hold up its caller, so only after this wait does failed() cover the
    // copy.
    platform.files.settle();
    if (platform.files.failed()) return false;
    tell_where_kept(copy, notice);
    return true;
}

// Moves the file without needing its contents, and leaves the name free for the new one.
bool SaveStore::keep_aside(const std::string& name, const std::string& copy, const Text& notice) {
    if (!platform.files.rename(name, copy)) return false;
    tell_where_kept(copy, notice);
    return true;
}

void SaveStore::tell_where_kept(const std::string& copy, const Text& notice) {
    const std::string text = replace_first(notice.in(state.language), "%%", copy);
    show_notice(platform.window, replace_first(text, "%%", platform.files.folder()));
}

// The change runs once for each file, so in co-op with two slots whatever it does beyond the file
// happens twice.
void SaveStore::change_in_play(const Change& made) {
    change(slot_file_name(state.slots.user), made);
    if (state.play.coop && state.slots.user_p2) change(slot_file_name(*state.slots.user_p2), made);
}

void SaveStore::write_setting(const SaveKey& key, double value) { change(settings_file_name, writing(key, value)); }
void SaveStore::write_option(const SaveKey& key, double value) {
    change(slot_file_name(state.slots.user), writing(key, value));
}
void SaveStore::write_in_play(const SaveKey& key, double value) { change_in_play(writing(key, value)); }

void SaveStore::delete_slot(int slot) {
    platform.files.remove(slot_file_name(slot));
    notice_failures();
}

void SaveStore::settle() {
    platform.files.settle();
    notice_failures();
}

void SaveStore::notice_failures() {
    if (platform.files.failed()) tell_of_failure();
}

void SaveStore::tell_of_failure() {
    // The exchange sets the flag as it reads it, so the first failure shows the notice and later
    // ones stay silent.
    if (!std::exchange(failure_told, true)) show_notice(platform.window, str_not_saved.in(state.language));
}

}  // namespace quorvash
