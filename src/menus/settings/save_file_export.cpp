/*
 * Exports and imports the current slot's file through Android's chooser. Each request starts a
 * timer, and when that runs out the chooser's result string is read and acted on. An import is
 * checked first, then kept under the id of a yes-or-no question, and it replaces the slot only
 * when that question is answered with yes.
 */
#include "menus/settings/save_file_export.hpp"

#include "engine/platform/files.hpp"
#include "shell/game.hpp"
#include "shell/system.hpp"

namespace quorvash {
namespace {

constexpr Text str_file_name{"Quorvash Tembrile Save File", "Quorvash Tembrile archivo guardado"};
constexpr Text str_no_saf{
    "The export/import feature is not supported on your device.##"
    "Your device doesn't have the Storage Access Framework.",
    "La función de exportación / importación no es compatible con su dispositivo.## "
    "Su dispositivo no tiene Storage Access Framework."};
constexpr Text str_error_loading{"The file could not be loaded.", "No se pudo cargar el archivo."};
constexpr Text str_not_valid_file{
    "The file is not a valid save file for this game! No changes made.",
    "¡El archivo no es un archivo guardado válido para este juego! No se realizaron cambios."};
constexpr Text str_loaded{"Importing this save file will overwrite your current one. Do you want to import it?",
                          "La importación de este archivo guardado sobrescribirá el actual. ¿Quieres importarlo?"};

/// The chooser has its outcome ready this long after a request.
constexpr int chooser_frames = 2;
constexpr std::string_view no_chooser = "noSAF";

// The size is tested before the text is decoded. Text that decodes still counts as a save only if
// it has the valid_check key.
bool is_save_file(const std::string& text) {
    if (text.size() > Files::largest_file) return false;
    const std::optional<SaveFile> file = SaveFile::decode(text);
    return file && file->has(save_key::valid_check);
}

}  // namespace

void SaveFileExport::on_answer(const Answer& answer) {
    // Extracting takes the offer out whatever the answer, so a refused text is dropped and no
    // offer is used twice. An answer to a question that is not in the map yields an empty handle
    // and does nothing.
    const auto offer = offers.extract(answer.question);
    if (offer && answer.yes) overwrite_slot(offer.mapped());
}

void SaveFileExport::export_slot() {
    FileContents file = game().platform().files.read(file_name());
    if (file.status == FileContents::Status::unreadable || file.status == FileContents::Status::too_large) {
        tell(str_error_loading);  // An empty export would pass for a backup.
        return;
    }
    // Line breaks are removed, so the exported text is a single line.
    std::erase_if(file.bytes, [](char byte) { return byte == '\n' || byte == '\r'; });
    const std::string title = localised(str_file_name) + " (" + state().slots.user_name + ")";
    host().android->export_file(file.bytes, title, state().is_spanish());
    export_wait.start(chooser_frames);
}

void SaveFileExport::import_slot() {
    host().android->import_file(file_name(), state().is_spanish());
    import_wait.start(chooser_frames);
}

void SaveFileExport::on_exported() {
    // An export reports through the same string as an import. Only the lack of a chooser is told
    // to the player.
    if (host().android->get_imported_string() == no_chooser) tell(str_no_saf);
}

void SaveFileExport::on_imported() {
    const std::string result = host().android->get_imported_string();
    // Nothing chosen means nothing to tell, and the slot stays as it is.
    if (result == "empty" || result == "canceled") return;

    if (result == "error") {
        tell(str_error_loading);
    } else if (result == no_chooser) {
        tell(str_no_saf);
    } else if (!is_save_file(result)) {
        tell(str_not_valid_file);
    } else {
        // Keeping the text by question id means that a second import, made while a question is
        // open, cannot change what the first answer applies to.
        offers[ask_yes_or_no(game().platform().window, localised(str_loaded))] = result;
    }
}

void SaveFileExport::overwrite_slot(const std::string& text) {
    saves().notice_failures();  // So that what is told next is about this file alone.
    Files& files = game().platform().files;
    files.replace(file_name(), text);
    // The outcome is asked for only after settling, so that it covers the replacement just
    // requested.
    files.settle();
    if (files.failed()) {
        tell(str_error_loading);
        return;
    }
    sounds().stop_all();
    // The game starts over after a successful import. On failure the return above leaves it
    // running.
    game().restart_game();
}

void SaveFileExport::tell(const Text& message) const { show_notice(game().platform().window, localised(message)); }

std::string SaveFileExport::file_name() const { return slot_file_name(state().slots.user); }

}  // namespace quorvash
