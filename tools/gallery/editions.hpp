#pragma once

#include "gallery/gallery.hpp"

namespace quorvash {

/// For a picture with text in it: takes it in both languages, each at 16:9 and at 4:3.
inline void photograph_editions(Gallery& gallery, const std::string& name, const std::function<void(Arena&)>& pose,
                                Os os = Os::gnu_linux) {
    for (const auto& [tongue, language] : {std::pair{"_en", Language::english}, {"_es", Language::spanish}}) {
        for (const auto& [shape, window] : {std::pair{"", Machine{}.window}, {"_4x3", Pixels{960, 720}}}) {
            const auto translated = [&pose, language = language](Arena& arena) {
                arena.language = language;
                pose(arena);
            };
            gallery.photograph(name + tongue + shape, translated, {window, os});
        }
    }
}

}  // namespace quorvash
