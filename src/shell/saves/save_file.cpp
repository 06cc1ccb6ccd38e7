#include "shell/saves/save_file.hpp"

#include <charconv>
#include <cmath>

#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <fmt/core.h>

#include "engine/core/utf8.hpp"
#include "shell/saves/base64.hpp"
#include "shell/text/formatting.hpp"

namespace quorvash {
namespace {

constexpr const char* name_section = "Other";
constexpr const char* name_key = "Name";
/// Some text editors put this at the start of a file.
constexpr std::string_view byte_order_mark = "\xef\xbb\xbf";
/// Further than any file's digits can take a number back.
constexpr long long farthest_power = 1LL << 40;

bool is_line_end(char character) { return character == '\n' || character == '\r'; }

/// The parser passes over what it cannot read, and writing back would then lose it.
bool is_ini_text(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return false;
    while (!text.empty()) {
        std::string_view line = text.substr(0, std::ranges::find_if(text, is_line_end) - text.begin());
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t")));
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '=') return false;
        if (line.find(line.front() == '[' ? ']' : '=') == std::string_view::npos) return false;
    }
    return true;
}

/// Whether a number that is too far from 1 for a double is the large kind: its first significant digit, moved by the
/// exponent, stands above the ones.
bool is_too_large(std::string_view number) {
    const std::size_t exponent_at = std::min(number.find_first_of("eE"), number.size());
    const std::string_view digits = number.substr(0, exponent_at);
    const auto point = static_cast<long long>(std::min(digits.find('.'), digits.size()));
    const auto first = static_cast<long long>(digits.find_first_of("123456789"));
    const long long place = first < point ? point - first - 1 : point - first;

    long long power = 0;
    if (exponent_at < number.size()) {
        std::string_view exponent = number.substr(exponent_at + 1);
        if (exponent.starts_with('+')) exponent.remove_prefix(1);
        if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), power).ec != std::errc{})
            power = exponent.starts_with('-') ? -farthest_power : farthest_power;
    }
    return place + std::clamp(power, -farthest_power, farthest_power) > 0;
}

/// Any decimal number. Where a double cannot hold it, it goes on to an infinity or down to 0, as arithmetic does.
std::optional<double> read_number(std::string_view text) {
    const char* const text_end = text.data() + text.size();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text_end, value);
    if (end != text_end || (error != std::errc{} && error != std::errc::result_out_of_range)) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        value = std::copysign(is_too_large(text) ? HUGE_VAL : 0.0, text.starts_with('-') ? -1.0 : 1.0);
    }
    return value;
}

}  // namespace

struct SaveFile::Ini : CSimpleIniCaseA {};

SaveFile::SaveFile() : ini{std::make_unique<Ini>()} { ini->SetSpaces(false); }
SaveFile::SaveFile(SaveFile&&) noexcept = default;
SaveFile& SaveFile::operator=(SaveFile&&) noexcept = default;
SaveFile::~SaveFile() = default;

std::optional<SaveFile> SaveFile::decode(std::string_view stored) {
    auto text = base64_decode(stored);
    if (text && text->starts_with(byte_order_mark)) text->erase(0, byte_order_mark.size());
    SaveFile file;
    if (!text || !is_ini_text(*text) || file.ini->LoadData(*text) < 0) return std::nullopt;
    return file;
}

std::string SaveFile::encode() const {
    std::string text;
    ini->Save(text);
#ifdef _WIN32
    // The library ends lines as Windows does; a slot's text is the same on every system.
    std::erase(text, '\r');
#endif
    return base64_encode(text);
}

SaveFile SaveFile::trimmed(const std::vector<SaveKey>& keys) const {
    SaveFile kept;
    for (const SaveKey& key : keys) {
        if (const std::optional<double> value = find(key)) kept.write_number(key, *value);
    }
    if (ini->GetValue(name_section, name_key)) kept.write_name(name());
    return kept;
}

bool SaveFile::has(const SaveKey& key) const { return ini->GetValue(key.section, key.name.c_str()) != nullptr; }

std::optional<double> SaveFile::find(const SaveKey& key) const {
    const std::optional<double> value = read_number(ini->GetValue(key.section, key.name.c_str(), ""));
    if (!value || std::isnan(*value) || (std::isinf(*value) && !key.scale)) return std::nullopt;
    return std::clamp(*value, key.lowest, key.highest);
}

void SaveFile::write_number(const SaveKey& key, double value) {
    const std::string text = fmt::format("{:.12g}", std::clamp(value, key.lowest, key.highest));
    ini->SetValue(key.section, key.name.c_str(), text.c_str());
}

std::string SaveFile::name() const {
    std::u32string name = decode_utf8(ini->GetValue(name_section, name_key, "")).substr(0, longest_name);
    std::ranges::replace(name, U'#', U'?');
    return trim_spaces(encode_utf8(name));
}

void SaveFile::write_name(const std::string& name) { ini->SetValue(name_section, name_key, name.c_str()); }

}  // namespace quorvash
