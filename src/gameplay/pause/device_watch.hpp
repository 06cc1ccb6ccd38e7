#pragma once

#include <optional>
#include <vector>

#include "shell/text/text.hpp"

namespace quorvash {

class GameObject;

/// Notices when a device that someone plays with is gone.
class DeviceWatch {
public:
    /// What to say about a device that was there at the last look and is not now. Each loss is told once.
    std::optional<Text> look(const GameObject& asker);

private:
    std::vector<bool> was_present;
};

}  // namespace quorvash
