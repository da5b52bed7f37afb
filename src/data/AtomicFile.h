#pragma once

#include <string>
#include <string_view>

// Whole-file writes that a crash, a kill or a power loss leaves either old or new, never half.
namespace atomicfile {

// Writes `text` to a temporary file beside `path` (named path.tmp-<pid>), flushes it to disk,
// renames it over `path` and flushes the folder, so the rename itself survives a power loss.
// False, with a log line, when any step failed; the temporary file is then removed.
bool Write(const std::string& path, std::string_view text);

// Removes the temporary files of `path` that a killed run left behind (those whose process is
// gone); a file another running game is still writing is left alone.
void RemoveStaleTemporaries(const std::string& path);

} // namespace atomicfile
