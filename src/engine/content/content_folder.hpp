#pragma once

#include <string>

namespace quorvash {

/// The content folder that belongs to the running program, whatever the working folder: beside it in a build and where
/// Windows has it installed, one folder up for the build's tests and tools, and under share/ where Linux has it
/// installed. Throws ContentError.
std::string find_content_folder();

}  // namespace quorvash
