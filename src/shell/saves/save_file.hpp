#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/saves/save_keys.hpp"

namespace quorvash {

/// The contents of a save file: INI text, stored as one line of Base64.
class SaveFile {
public:
    static constexpr std::size_t longest_name = 12;

    SaveFile();
    SaveFile(SaveFile&&) noexcept;
    SaveFile& operator=(SaveFile&&) noexcept;
    ~SaveFile();

    /// Any bytes are safe. Nothing when they are not a save file's.
    static std::optional<SaveFile> decode(std::string_view stored);
    std::string encode() const;

    /// What the game reads of the file: the name, and each of these keys that holds a number, and nothing else.
    SaveFile trimmed(const std::vector<SaveKey>& keys) const;

    bool has(const SaveKey& key) const;

    /// Held to the key's range. Nothing when it is missing or not a number, or when it is too large for any number to
    /// hold and the key is no scale.
    std::optional<double> find(const SaveKey& key) const;
    double number(const SaveKey& key) const { return find(key).value_or(key.fallback); }
    int whole(const SaveKey& key) const { return rounded(number(key)); }
    bool flag(const SaveKey& key) const { return number(key) > 0.5; }

    void write_number(const SaveKey& key, double value);

    /// Fit to show: valid text on one line, trimmed, and no longer than a name can be typed.
    std::string name() const;
    void write_name(const std::string& name);

private:
    struct Ini;
    std::unique_ptr<Ini> ini;
};

}  // namespace quorvash
