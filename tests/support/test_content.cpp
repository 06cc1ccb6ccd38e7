/*
 * A function-local static loads the content on first use, whichever test asks first.
 */
#include "support/test_content.hpp"

#include "content_names.hpp"
#include "engine/content/content_folder.hpp"

namespace quorvash {

const Content& test_content() {
    static const Content content = Content::load(find_content_folder(), content_names);
    return content;
}

}  // namespace quorvash
