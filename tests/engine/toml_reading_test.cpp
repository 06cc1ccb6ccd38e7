/*
 * Holds parse_text to both edges of what it accepts. The first test hands it malformed or
 * oversized text and expects a ContentError whose message contains a given fragment, in most rows
 * with the file name and line number. The second packs unusual but legal TOML into one document,
 * parses it once and reads values back out of the table. Where a limit exists, the two tests sit
 * on either side of it, so changing a limit means changing both.
 */
#include "engine/content/toml_reading.hpp"

#include <gmock/gmock.h>

#include "engine/content/content_error.hpp"
#include "engine/content/toml_guard.hpp"

namespace quorvash {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using toml_reading::parse_text;

std::string repeated(std::string_view part, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += part;
    return text;
}

// Each of these once crashed the parser, ran into undefined behaviour in it or failed its own assertions.
TEST(TomlReading, TextThatTheParserCannotBeTrustedWithIsRefusedFirst) {
    // Rows sit just past a limit where they can: "[a" with sixteen more ".a" makes 17 key parts
    // against 16 allowed, and the last row wraps most_bytes characters in six others, which gives
    // the 1048582 in its message. The texts are std::string because many are built at run time,
    // while the errors can be views of literals.
    const std::pair<std::string, std::string_view> cases[]{
        {"a" + repeated(".a", 31'000) + " = 1", "f.toml:1: a key has at most 16 parts"},
        {"b = 2\n[a" + repeated(".a", 16) + "]", "f.toml:2: a key has at most 16 parts"},
        {"a = " + repeated("[", 100'000) + repeated("]", 100'000), "f.toml:1: brackets nest at most 32 deep"},
        {"a = { b = " + repeated("{ c = ", 40) + "1" + repeated("}", 41), "brackets nest at most 32 deep"},
        {repeated("k", 257) + " = 1", "f.toml:1: a key has at most 256 bytes"},
        {"[}", "f.toml:1: a table's name is missing"},
        {"[a]\n[[b]]\n[[[c]]]", "f.toml:3: a table's name is missing"},
        {"a = [1, 2}", "f.toml:1: '}' closes a '['"},
        {"a = 1\n]", "f.toml:2: ']' closes no bracket"},
        {"\xD0\xB6 = 1", "f.toml:1: '\xD0\xB6' stands outside quotes"},
        {"a =\xD0\xB6 1", "f.toml:1: '\xD0\xB6' stands outside quotes"},
        {"a = 1\xC3\xA9", "f.toml:1: '\xC3\xA9' stands outside quotes"},
        {"a = 'x'\xE2\xB4\x80", "f.toml:1: '\xE2\xB4\x80' stands outside quotes"},
        {"a = [\n1,\n\xEF\xB8\x80 2]", "f.toml:3: '\xEF\xB8\x80' stands outside quotes"},
        {"[\xD0\xB6]", "f.toml:1: '\xD0\xB6' stands outside quotes"},
        {"a = tr\xFFue", "f.toml:1: the byte 0xff stands outside quotes"},
        {"a = 1979-05-2'T07:32:0\"\xC3\xA9 005", "f.toml:1: '\xC3\xA9' stands outside quotes"},
        {"n = 1979-04-27T:", "f.toml:1: '1979-04-27T:' is not a number, true or false"},
        {"[t]\nn = [01, 2]", "f.toml:2: '01' is not a number"},
        {"a = \"\"\"x\\\xD0\xB6\"\"\"", "f.toml:1: '\xD0\xB6' follows a backslash"},
        {"a = \"\"\"x \\  \n\n  \xD0\xB6\"\"\"", "f.toml:3: '\xD0\xB6' starts a line that a backslash joins"},
        {"a = '" + std::string(toml_reading::most_bytes, 'x') + "'", "f.toml: is 1048582 bytes long"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_THAT([&] { parse_text(text, "f.toml"); }, ThrowsMessage<ContentError>(HasSubstr(error))) << error;
    }
}

TEST(TomlReading, AnyCharacterMayStandInQuotesAndRemarks) {
    // Limits are met exactly here: the dotted key a to p has 16 parts and the brackets nest 32
    // deep. The 300-byte value shows that the 256-byte limit on keys does not apply to values.
    const std::string text =
        "\xEF\xBB\xBF# caf\xC3\xA9 \xD0\xB6\n"
        "a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p = 1\n"
        "'\xD0\xB6' = \"\\\"\xD0\xB6 # [\"  # \xD0\xB6 ]\n"
        "ml = \"\"\"\n\xD0\xB6\\\n   x \\\"\"\" \xC3\xA9\"\"\"\"\"\n"
        "lit = '''\xD0\xB6 \\ ]'''''\n"
        "numbers = [0, -1_000, +0.5e-0_3, 1E9, 0xBEEF, 0o17, 0b1_0, -inf, nan, true]\n"
        "nest = " +
        repeated("[", 32) + "'\xC3\xA9'" + repeated("]", 32) + "\n" + "long = '" + std::string(300, 'v') +
        "'\n[t] # [\n\"\xC3\xA9.\xD0\xB6\" = [\"}\", { x = '{' }]\n";
    const toml::table table = parse_text(text, "f.toml");
    EXPECT_EQ(table.at_path("a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p").value<int>(), 1);
    EXPECT_EQ(table["\xD0\xB6"].value<std::string>(), "\"\xD0\xB6 # [");
    // The newline after the opening quotes is dropped, the backslash joins the next line without
    // its indent, and of the five closing quotes the first two belong to the value.
    EXPECT_EQ(table["ml"].value<std::string>(), "\xD0\xB6x \"\"\" \xC3\xA9\"\"");
    EXPECT_EQ(table["lit"].value<std::string>(), "\xD0\xB6 \\ ]''");
    // The quoted key contains a dot yet stays one key, so a single lookup finds it.
    EXPECT_EQ(table["t"]["\xC3\xA9.\xD0\xB6"][1]["x"].value<std::string>(), "{");
    EXPECT_EQ(table["long"].value<std::string>()->size(), 300u);
    EXPECT_EQ(table["numbers"].as_array()->size(), 10u);
    EXPECT_EQ(table["numbers"][1].value<int>(), -1000);
}

}  // namespace
}  // namespace quorvash
