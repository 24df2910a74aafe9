// The service settings file, read by the game and by the local stand-ins. Problems
// name a member and never quote a value, whatever the file holds.
#include <string>
#include <vector>

#include "Scripts/GameConfig/ServiceSettings.h"
#include "fuzz/FuzzTarget.h"
#include "services/local/LocalSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Brindlo;
    const std::string text(Fuzz::Text(bytes, size));
    std::vector<std::string> problems;
    Kestrun::ServiceSettings::Parse(text, &problems);
    Services::LocalServiceSettings::Parse(text, &problems);
    for (const std::string& problem : problems) Fuzz::Require(problem.starts_with("/"));
    return 0;
}
