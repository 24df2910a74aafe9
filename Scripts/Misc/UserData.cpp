// Written exactly in the compact form stored records use: members in
// declaration order, no white space.
#include "Scripts/Misc/UserData.h"

#include "Scripts/Misc/RecordReader.h"

namespace Brindlo::Kestrun {

std::string UserData::ToJson() const {
    return std::string("{\"appOpenCount\":") + std::to_string(appOpenCount) +
           ",\"firstOpen\":" + (firstOpen ? "true" : "false") + "}";
}

UserData UserData::FromJson(const std::string& text, std::vector<std::string>* problems) {
    UserData d;
    RecordReader reader(text);
    reader.Read("appOpenCount", d.appOpenCount, 0);
    reader.Read("firstOpen", d.firstOpen);
    if (problems) *problems = reader.Problems();
    return d;
}

}  // namespace Brindlo::Kestrun
