#pragma once
// Checks the #include lines of the tree against the layer table (cmake/Layers.txt):
// each file may include its own part and what the table lists for that part.
//
//   kestrun-layercheck <tree> [<table>]
//
// prints one line per fault, "file:line: message", and exits 1 when there is any.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlo::LayerCheck {

struct Part {
    std::string name;               // a folder or a header of the tree, or a third-party prefix
    std::vector<std::string> sees;  // folders or headers; "*" is the whole tree
};

struct Table {
    std::vector<Part> parts;       // by path in the tree
    std::vector<Part> thirdParty;  // <Name*>: only the parts in `sees` may include it
};

// The table in `text`; faults of its form go to `faults` as "name:line: message".
Table ReadTable(std::string_view text, const std::string& name, std::vector<std::string>& faults);

// The faults of one file, `path` relative to the tree's root; quoted includes are
// found beside the file, in a folder above it, or from the root, as the compiler would.
std::vector<std::string> CheckFile(const Table& table, const std::filesystem::path& root, const std::string& path,
                                   std::string_view text);

// The faults of every C++ source under `root`, build folders and hidden ones aside.
std::vector<std::string> CheckTree(const Table& table, const std::filesystem::path& root);

}  // namespace Brindlo::LayerCheck
