#pragma once
// Folders and files that are the player's alone (saved progress, the
// services' records, cached pictures, recordings and traces) are made owner-only,
// whatever the umask: folders 0700, files 0600.
#include <filesystem>

namespace Brindlo::Engine::PrivateFiles {

// Creates the missing folders of `dir` owner-only; folders already there keep their
// mode. True when `dir` is a folder afterwards.
bool MakeFolders(const std::filesystem::path& dir);

// Creates `file` owner-only if it is missing, and makes a regular file owner-only if it
// is not, so a stream opened on it afterwards writes a private file. False when that fails.
bool MakeFile(const std::filesystem::path& file);

}  // namespace Brindlo::Engine::PrivateFiles
