#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Brindlo::Engine {

// The persistent key/value store of strings, ints and floats. A key holds one
// type; reading it as another type gives the default. Sets are read back at once
// and become durable together at the next Commit: the engine commits at the end
// of every frame, so a frame's writes cost one synced transaction and what a
// finished frame stored survives a crash.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool SetInt(std::string_view key, int value) = 0;
    virtual bool SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual bool DeleteKey(std::string_view key) = 0;

    // Engine bookkeeping (device id, ...) kept apart from the game's keys.
    virtual std::optional<std::string> ReadMeta(std::string_view key) const = 0;
    virtual bool WriteMeta(std::string_view key, std::string_view value) = 0;

    // Makes every write since the last commit durable, in one transaction; true when
    // there was nothing to commit. A failed commit keeps the writes for the next one.
    virtual bool Commit() = 0;
};

// The store at `file` (SQLite, WAL, synchronous=FULL). A file that is not a
// readable store is moved aside and a new one is started; if even that fails the
// returned store keeps values in memory for this run and says so in the log.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& file);
std::unique_ptr<PreferenceStore> OpenMemoryPreferenceStore();

}  // namespace Brindlo::Engine
