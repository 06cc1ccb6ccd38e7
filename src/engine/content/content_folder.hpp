#pragma once

#include <string>

namespace quorvash {

/// The content folder that belongs to the running program, whatever the working folder: beside it or one folder up in a
/// build, under share/ once it is installed. Throws ContentError.
std::string find_content_folder();

}  // namespace quorvash
