// The cross-promotion list string from the remote configuration: every record taken
// has the forms the views and the store links rely on.
#include <string>
#include <vector>

#include "Scripts/CrossAd/CrossAdList.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Brindlo;
    using Ads::CrossAdList;
    std::vector<std::string> problems;
    const auto items = CrossAdList::Parse(Fuzz::Text(bytes, size), 0, &problems);
    Fuzz::Require(items.size() <= Ads::CrossAdListLimits::MaxRecords);
    for (const auto& item : items) {
        Fuzz::Require(CrossAdList::IsIconUrl(item.PathInternet));
        Fuzz::Require(CrossAdList::IsAndroidStoreId(item.AndroidId));
        Fuzz::Require(CrossAdList::IsIosStoreId(item.IOsId));
        Fuzz::Require(item.Title.size() <= Ads::CrossAdListLimits::MaxTitleLength);
    }
    return 0;
}
