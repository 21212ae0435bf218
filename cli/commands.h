#pragma once
// The three commands, run on a parsed request.

#include <string>

#include "cli_arguments.h"

struct TCommandResult {
  int Status = 0;
  // Status 1: the one error line, naming the file. Status 2: the usage error, without the
  // usage line. Either as given: the names in it are escaped when it is printed.
  std::string Message;
};

TCommandResult RunCommand(const TCliRequest& request);

// Writes the text to standard output; a failed write is refused with standard output named.
TCommandResult PrintText(const std::string& text);

// What `info` prints for a project's settings, frame durations (frames 1 .. frame count) and
// tags (frames 1-based), as lines of text or as one JSON object. `name` as given; the text
// escapes it with LineText, the JSON object as a JSON string.
struct TDocumentSettings;
struct TAnimation;
std::string InfoText(const std::string& name, const TDocumentSettings& settings, const TAnimation& animation,
                     bool previousVersion, bool json);
