#pragma once

namespace quorvash {

class ParButton;

enum class Towards { down, up, left, right };

/// The enabled button that the focus moves to, found by testing points beyond `from`. Null when it stays.
ParButton* probe_for_button(const ParButton& from, Towards towards);

}  // namespace quorvash
