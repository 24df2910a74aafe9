#pragma once
// Internal: a downloaded picture is decoded in full before it is cached or taken from
// the cache. A header alone (a truncated body, garbage after a valid header, bytes
// after the end of the picture) is not a picture: the painter would fail on it later,
// at every run that found it in the cache.
#include <string>
#include <string_view>

namespace Brindlo::Engine {

// Empty when `bytes` is one whole PNG or JPEG (`jpeg` says which to expect) of at most
// `maxPixels` pixels, decoded from the first byte to the last; otherwise what is wrong.
std::string PictureDecodeFault(std::string_view bytes, bool jpeg, double maxPixels);

}  // namespace Brindlo::Engine
