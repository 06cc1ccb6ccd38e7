/*
 * Settings buttons that start an action instead of changing a value. Two pass the request to the
 * scene's SaveFileExport object, and the third leads to the naming screen.
 */
#pragma once

#include "menus/settings/option_button.hpp"
#include "menus/settings/save_file_export.hpp"

namespace quorvash {

class BtnOpExportSave final : public OptionButton<> {
public:
    // The object must already be in the scene. The settings screen creates it just before this
    // button, and only on Android.
    void activate() override { scene().first<SaveFileExport>()->export_slot(); }

private:
    std::string label() const override { return localised({"Export Save", "Exportar archivo"}); }
};

class BtnOpImportSave final : public OptionButton<> {
public:
    void activate() override { scene().first<SaveFileExport>()->import_slot(); }

private:
    std::string label() const override { return localised({"Import Save", "Importar archivo"}); }
};

class BtnOpSaveName final : public OptionButton<> {
public:
    BtnOpSaveName() { my_room = SceneId::save_name; }

    void activate() override {
        // Notes that the naming screen was entered from the settings.
        state().menu.prev_room = SceneId::settings;
        go_to(SceneId::save_name);
    }

private:
    std::string label() const override { return localised({"Rename#Save File", "Renombrar#archivo"}); }
};

}  // namespace quorvash
