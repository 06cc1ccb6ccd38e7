/*
 * Builds a small content folder on the real disk and checks that check_font_links() accepts a link
 * whose target exists, and throws a ContentError for one that leads nowhere.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/content/content_error.hpp"
#include "platform/desktop/content_check.hpp"
#include "platform/scratch_folder.hpp"

namespace quorvash {
namespace {

namespace fs = std::filesystem;

TEST(FontLinks, NameTheFontThatIsGone) {
    const ScratchFolder folder;
    fs::create_directories(folder / "content/fonts");
    fs::create_directories(folder / "system/fonts");
    std::ofstream{folder / "content/fonts/Own.ttf"} << "a font";
    std::ofstream{folder / "system/fonts/Kept.otf"} << "a font";
    // A relative target counts from the link's own folder, so two steps up from content/fonts is
    // the scratch folder.
    fs::create_symlink("../../system/fonts/Kept.otf", folder / "content/fonts/Kept.otf");
    EXPECT_NO_THROW(check_font_links(folder / "content"));

    const struct {
        std::string target, named;
    } gone[] = {
        {"../../system/fonts/Gone.otf", folder / "system/fonts/Gone.otf"},
        {folder / "system/gone/Gone.otf", folder / "system/gone/Gone.otf"},
    };
    for (const auto& [target, named] : gone) {
        SCOPED_TRACE(target);
        // A link cannot be created over an existing name. In the first round there is nothing to
        // remove, which is no error.
        fs::remove(folder / "content/fonts/Gone.otf");
        fs::create_symlink(target, folder / "content/fonts/Gone.otf");
        EXPECT_THAT([&] { check_font_links(folder / "content"); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(
                        testing::StartsWith(folder / "content/fonts/Gone.otf: "), testing::HasSubstr(named))));
    }
}

}  // namespace
}  // namespace quorvash
