#pragma once
// The promotion list string: records separated by "@@", fields by "||", in the
// order Title, Des, PathInternet, AndroidId, IOsId. The string comes from outside
// (remote configuration), so every record is checked; a bad one is skipped and
// the reason kept for the log, the good ones stay.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/CrossAd/CrossAdItem.h"

namespace Brindlo::Ads {

struct CrossAdListLimits {
    static constexpr std::size_t MaxTextLength = 16 * 1024;  // longer strings are cut at a record boundary
    static constexpr std::size_t MaxRecords = 20;
    static constexpr std::size_t MaxTitleLength = 64;
    static constexpr std::size_t MaxDescriptionLength = 300;
    static constexpr std::size_t MaxUrlLength = 512;
    static constexpr std::size_t MaxStoreIdLength = 128;
};

struct CrossAdList {
    static constexpr int CrossAdStringLength = 5;
    static constexpr std::string_view seperatorInCrossAd = "||";
    static constexpr std::string_view seperatorBetweenCrossAd = "@@";

    // Accepted records, numbered from `firstId`; `problems` gets one line per skipped
    // record or cut (never the record's text).
    static std::vector<CrossAdItem> Parse(std::string_view text, int firstId, std::vector<std::string>* problems);

    // Forms a record must have.
    static bool IsAndroidStoreId(std::string_view id);  // reverse-domain: com.kestrun.pipepals
    static bool IsIosStoreId(std::string_view id);      // digits, optionally after "id": id1234567890
    static bool IsIconUrl(std::string_view url);        // https, or http to the loopback address
    // The store page a click opens for an Android store id.
    static std::string StorePageUrl(std::string_view androidId);
};

}  // namespace Brindlo::Ads
