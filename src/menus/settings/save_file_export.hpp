#pragma once

#include <map>

#include "engine/platform/window.hpp"
#include "shell/game_object.hpp"

namespace quorvash {

/// Moves the slot file's text out and in through Android's file chooser. It exists only there.
class SaveFileExport final : public GameObject {
public:
    void on_answer(const Answer& answer) override;

    void export_slot();
    void import_slot();

private:
    Timer export_wait{*this, &SaveFileExport::on_exported};
    Timer import_wait{*this, &SaveFileExport::on_imported};
    /// Each open question, with the very text that was checked for it.
    std::map<QuestionId, std::string> offers;

    void on_exported();
    void on_imported();
    void overwrite_slot(const std::string& text);
    void tell(const Text& message) const;
    std::string file_name() const;
};

}  // namespace quorvash
