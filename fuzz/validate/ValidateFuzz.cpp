// kestrun-validate on a level template of the shipped content folder: every check
// (load, chains, stages, names, asset paths) runs on whatever the file holds.
#include <string>

#include "fuzz/FuzzTarget.h"
#include "tools/validate/Validate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Brindlo;
    Fuzz::QuietLogs();
    for (const std::string& line :
         Validate::CheckTemplateText(KESTRUN_RESOURCES, "LevelNormal/Level1.json", std::string(Fuzz::Text(bytes, size))))
        Fuzz::Require(line.find('\n') == std::string::npos);
    return 0;
}
