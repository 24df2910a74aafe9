/*
 * Turns a promotion list string into checked items. Parse caps the text, splits it into records
 * and then fields, and keeps a record only if RecordFault finds nothing wrong. A bad record is
 * skipped with a message and does not stop the rest. The public id and address checks serve the
 * parser, and StorePageUrl reuses the Android one before it builds a link.
 */
#include "Scripts/CrossAd/CrossAdList.h"

#include <optional>

namespace Brindlo::Ads {
namespace {

using Limits = CrossAdListLimits;

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// The pieces between separators, trimmed; empty pieces are dropped.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // The separator must not be empty, or start would never advance. Because empty pieces vanish,
    // a record with a blank field comes out one field short and later fails the field count.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + separator.size();
    }
    return pieces;
}

// Well-formed UTF-8 without control characters: safe to show in a label.
bool IsShowableText(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F) return false;
            ++i;
            continue;
        }
        // The lead byte gives the sequence length; 0 marks a stray continuation byte or the leads
        // C0 and C1, which no valid text uses. For the bytes C3 A9 the length is 2, and A9 passes
        // the continuation test below.
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        // The bounds test comes before the loop reads s[i + k], so a sequence cut off at the end
        // of the text is refused without reading past it.
        if (length == 0 || c > 0xF4 || i + length > s.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text cut to the length cap at the last record separator before it.
std::string_view Capped(std::string_view text, std::vector<std::string>& problems) {
    if (text.size() <= Limits::MaxTextLength) return text;
    std::string_view head = text.substr(0, Limits::MaxTextLength);
    const std::size_t lastRecord = head.rfind(CrossAdList::seperatorBetweenCrossAd);
    // A record that crosses the cap is dropped whole, since a shortened one could still pass: a
    // nine-digit iOS id cut to seven digits is well formed. With no separator before the cap,
    // nothing is read.
    head = lastRecord == std::string_view::npos ? std::string_view{} : head.substr(0, lastRecord);
    problems.push_back("the list is " + std::to_string(text.size()) + " bytes; only the records in its first " +
                       std::to_string(Limits::MaxTextLength) + " are read");
    return head;
}

// Why a record cannot be used, or nothing when it can.
std::optional<std::string> RecordFault(const std::vector<std::string_view>& fields) {
    // The count has to be checked first, because the fields are then indexed without bounds
    // checks.
    if (fields.size() != CrossAdList::CrossAdStringLength)
        return std::to_string(fields.size()) + " fields instead of " + std::to_string(CrossAdList::CrossAdStringLength);
    const auto title = fields[0], des = fields[1], icon = fields[2], android = fields[3], ios = fields[4];
    if (title.size() > Limits::MaxTitleLength || !IsShowableText(title)) return std::string("unusable title");
    if (des.size() > Limits::MaxDescriptionLength || !IsShowableText(des)) return std::string("unusable description");
    if (!CrossAdList::IsIconUrl(icon)) return std::string("icon address is not an https address");
    if (!CrossAdList::IsAndroidStoreId(android)) return std::string("Android store id is malformed");
    if (!CrossAdList::IsIosStoreId(ios)) return std::string("iOS store id is malformed");
    return std::nullopt;
}

}  // namespace

std::vector<CrossAdItem> CrossAdList::Parse(std::string_view text, int firstId, std::vector<std::string>* problems) {
    std::vector<std::string> found;
    std::vector<CrossAdItem> items;
    const auto records = Split(Capped(text, found), seperatorBetweenCrossAd);
    for (std::size_t r = 0; r < records.size(); ++r) {
        // Counts accepted items, so skipped records do not use up the limit. A list with exactly
        // the maximum ends the loop before this test and gets no message.
        if (items.size() == Limits::MaxRecords) {
            found.push_back("more than " + std::to_string(Limits::MaxRecords) + " records; the rest are ignored");
            break;
        }
        const auto fields = Split(records[r], seperatorInCrossAd);
        if (auto fault = RecordFault(fields)) {
            // Numbers the non-empty records from 1, as someone reading the list would,
            // independently of the item ids.
            found.push_back("record " + std::to_string(r + 1) + " skipped: " + *fault);
            continue;
        }
        // Ids follow the accepted items and leave no gaps: with firstId 10 and a bad second record
        // out of three, the items get 10 and 11. The fields are views into the caller's text, so
        // they are copied into strings that outlive it.
        items.emplace_back(firstId + static_cast<int>(items.size()), std::string(fields[0]), std::string(fields[1]),
                           std::string(fields[2]), std::string(fields[3]), std::string(fields[4]));
    }
    // Messages are appended, so the caller can gather those of several lists; passing null
    // discards them.
    if (problems) problems->insert(problems->end(), found.begin(), found.end());
    return items;
}

bool CrossAdList::IsAndroidStoreId(std::string_view id) {
    if (id.empty() || id.size() > CrossAdListLimits::MaxStoreIdLength) return false;
    int segments = 0;
    // Running while start equals the size makes a trailing dot show up as an empty segment, which
    // is refused.
    for (std::size_t start = 0; start <= id.size(); ++segments) {
        std::size_t end = id.find('.', start);
        if (end == std::string_view::npos) end = id.size();
        const auto segment = id.substr(start, end - start);
        if (segment.empty() || !IsLetter(segment.front())) return false;
        for (char c : segment)
            if (!IsLetter(c) && !IsDigit(c) && c != '_') return false;
        start = end + 1;
    }
    // At least two dotted parts are needed: "com.example.game" has three and passes, "game" has
    // one and fails.
    return segments >= 2;
}

bool CrossAdList::IsIosStoreId(std::string_view id) {
    // The "id" prefix is optional and not counted, so "id123456789" is judged by its nine digits.
    if (id.starts_with("id")) id.remove_prefix(2);
    if (id.size() < 6 || id.size() > 12) return false;
    for (char c : id)
        if (!IsDigit(c)) return false;
    return true;
}

bool CrossAdList::IsIconUrl(std::string_view url) {
    if (url.size() > CrossAdListLimits::MaxUrlLength) return false;
    // Leaves printable ASCII without spaces, quotes, backslashes or angle brackets. Bytes above
    // 127 fail whether char is signed or not, being either negative or greater than '~'.
    for (char c : url)
        if (c <= ' ' || c > '~' || c == '"' || c == '\\' || c == '<' || c == '>') return false;
    std::string_view rest;
    if (url.starts_with("https://")) {
        rest = url.substr(8);
    } else if (url.starts_with("http://127.0.0.1:") || url.starts_with("http://127.0.0.1/") ||
               url.starts_with("http://localhost:") || url.starts_with("http://localhost/")) {
        return true;
    } else {
        return false;
    }
    // The host ends at the first port, path, query or fragment mark, or at the end of the text if
    // there is none.
    const std::size_t hostEnd = rest.find_first_of("/:?#");
    const auto host = rest.substr(0, hostEnd);
    if (host.empty() || host.find('@') != std::string_view::npos || host.front() == '.' || host.back() == '.')
        return false;
    for (char c : host)
        if (!IsLetter(c) && !IsDigit(c) && c != '-' && c != '.') return false;
    return true;
}

std::string CrossAdList::StorePageUrl(std::string_view androidId) {
    // A malformed id gives an empty string, which callers must treat as no page. An accepted id
    // holds only letters, digits, '_' and '.', so it needs no escaping in the query.
    if (!IsAndroidStoreId(androidId)) return {};
    return "https://play.google.com/store/apps/details?id=" + std::string(androidId);
}

}  // namespace Brindlo::Ads
