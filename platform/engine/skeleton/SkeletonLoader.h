#pragma once
// Reads our skeleton JSON (docs/skeleton-format.md). Never throws: a bad file gives an
// error naming the place in the document (a JSON pointer such as "/bones/3/parent").
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/engine/skeleton/SkeletonData.h"

namespace Brindlo::Engine::Skeletal {

struct LoadError {
    std::string path;  // JSON pointer; "" is the whole document
    std::string message;
};

template <class T>
class Result {
public:
    Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
    Result(LoadError error) : v_(std::in_place_index<1>, std::move(error)) {}

    bool Ok() const { return v_.index() == 0; }
    explicit operator bool() const { return Ok(); }
    // Precondition: Ok() for Value(), !Ok() for Error().
    const T& Value() const& { return std::get<0>(v_); }
    T&& Value() && { return std::get<0>(std::move(v_)); }
    const LoadError& Error() const { return std::get<1>(v_); }

private:
    std::variant<T, LoadError> v_;
};

// Caps so that a hostile or broken file costs bounded time and memory.
struct LoadLimits {
    std::size_t maxFileBytes = 4u << 20;
    std::size_t maxJsonValues = 1'000'000;
    std::size_t maxDepth = 32;
    std::size_t maxNameLength = 128;
    std::size_t maxImages = 256;
    std::size_t maxBones = 256;
    std::size_t maxSlots = 256;
    std::size_t maxSkins = 128;
    std::size_t maxAttachments = 4096;  // over all skins
    std::size_t maxEvents = 256;
    std::size_t maxAnimations = 512;
    std::size_t maxKeysPerTimeline = 10'000;
    std::size_t maxKeys = 200'000;  // over all animations
};

using DataResult = Result<std::shared_ptr<const SkeletonData>>;

DataResult LoadSkeletonData(std::string_view json, const LoadLimits& limits = {});
DataResult LoadSkeletonDataFile(const std::string& path, const LoadLimits& limits = {});

}  // namespace Brindlo::Engine::Skeletal
