// kestrun-layercheck <tree> [<table>]: every #include of the tree against the layer table.
#include <fstream>
#include <iostream>
#include <sstream>

#include "LayerCheck.h"

// The exit code tells a calling script what happened: 2 when the arguments are wrong or the table
// can't be read, 1 when there are faults, 0 when there are none.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: kestrun-layercheck <tree> [<table>]\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::filesystem::path tableFile = argc == 3 ? std::filesystem::path(argv[2]) : root / "cmake/Layers.txt";
    std::ifstream in(tableFile, std::ios::binary);
    if (!in) {
        std::cerr << tableFile.string() << ": cannot read the layer table\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> faults;
    // ReadTable starts the list, so faults in the table's own form are printed ahead of those in
    // the tree and also make the exit code 1.
    const auto table = Brindlo::LayerCheck::ReadTable(text.str(), tableFile.string(), faults);
    for (auto& fault : Brindlo::LayerCheck::CheckTree(table, root)) faults.push_back(std::move(fault));
    for (const auto& fault : faults) std::cout << fault << '\n';
    if (!faults.empty()) std::cout << faults.size() << " includes against the layer table\n";
    return faults.empty() ? 0 : 1;
}
