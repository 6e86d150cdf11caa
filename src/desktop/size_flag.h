/*
 * Parses the flag straight into the caller's Size, which must outlive the parsing and keeps its
 * earlier value when the flag is absent.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "desktop/launch_options.h"

namespace quorvamel {

/// Gives a command the flag --size WxH.
inline void addSizeFlag(CLI::App& command, Size& size) {
    const auto read = [&size](const std::string& text) {
        const auto parsed = parseWindowSize(text);
        // "1136x20" ends here too, since each side must be from 64 to 8192.
        if (!parsed) throw CLI::ValidationError("--size", text + " is not a size like 1136x640");
        size = *parsed;
    };
    command.add_option_function<std::string>("--size", read, "The window's size in pixels")
        ->type_name("WxH");
}

}  // namespace quorvamel
