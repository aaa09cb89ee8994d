#pragma once
// File steps shared by the settings database and the protected store's key file: a dated name
// to move a damaged file aside to, and a new file that appears whole or not at all.
#include <span>
#include <string>
#include <string_view>

namespace eng {

// "<path>.damaged-<YYYYMMDD-HHMMSS>", or with "-2", "-3", ... when that name, or that name
// followed by any of the companion suffixes, is taken already.
std::string DamagedName(const std::string& path, std::span<const std::string_view> companions = {});

enum class CreateResult { Created, Exists, Failed };

// Makes path holding bytes (mode 0600) only when nothing is there: the bytes go to a temporary
// file in the same directory, which is flushed to disk and then renamed into place without
// replacing anything. A kill at any point leaves either no file at path or the whole one.
// Exists when another file took the name first (that file is left as it is); Failed with the
// reason in *error.
CreateResult CreateFileWhole(const std::string& path, std::string_view bytes, std::string* error);

// The rename step of CreateFileWhole: 0, or -1 with errno set. Tests replace it to fail it;
// null restores the real one.
using PlaceFileStep = int (*)(const char* from, const char* to);
void SetPlaceFileStepForTests(PlaceFileStep step);

}  // namespace eng
