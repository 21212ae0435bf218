#pragma once
// The project the window opens at start, taken from the command line.

#include <string>
#include <string_view>
#include <vector>

// True when the extension (from the last "." after the last "/" or "\") is ".sprite" in any
// letter case.
bool HasProjectExtension(std::string_view path);

// The option that starts the editor from first-start settings, whatever its settings file holds.
inline constexpr std::string_view ResetSettingsOption = "--reset-settings";

// The project named by the first argument after the program (the reset option aside), or
// empty. `args` holds the program first; further arguments are ignored.
std::string StartupFileName(const std::vector<std::string>& args);
// True when the arguments after the program hold ResetSettingsOption.
bool ResetSettingsAsked(const std::vector<std::string>& args);
