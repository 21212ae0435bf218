/*
 * Reads the command line at start: which project to open and whether to reset settings. The reset
 * option may appear anywhere, while only the first other argument can name a project.
 */
#include "window/startup_file.h"

#include <cctype>

bool HasProjectExtension(std::string_view path) {
  const auto sep = path.find_last_of("/\\");
  const auto dot = path.rfind('.');
  // A dot before the last separator belongs to a folder, so "a.b/c" has no extension.
  if (dot == std::string_view::npos || (sep != std::string_view::npos && dot < sep)) return false;
  const std::string_view ext = path.substr(dot);
  constexpr std::string_view wanted = ".sprite";
  if (ext.size() != wanted.size()) return false;
  for (std::size_t i = 0; i < ext.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(ext[i])) != wanted[i]) return false;
  return true;
}

std::string StartupFileName(const std::vector<std::string>& args) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == ResetSettingsOption) continue;
    // Later arguments are never tried: a first argument like "x.png" yields empty.
    return HasProjectExtension(args[i]) ? args[i] : std::string();
  }
  return {};
}

bool ResetSettingsAsked(const std::vector<std::string>& args) {
  for (std::size_t i = 1; i < args.size(); ++i)
    if (args[i] == ResetSettingsOption) return true;
  return false;
}
