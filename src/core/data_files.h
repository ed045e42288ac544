#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/json.h"
#include "platform/path.h"

namespace zunvex {

inline constexpr std::string_view STATE_FILE = "launcher_state.json";
inline constexpr std::string_view PATCH_NOTES_FILE = "patchnotes.json";
inline constexpr std::size_t MAX_SEEN = 300;

/// The small files beside the client folder, and what the state file among them remembers.
///
/// Whatever is damaged counts as not stored, and a write that fails is silently lost. Any thread
/// may call anything: writers of the state file take turns, and readers need no lock because a
/// file is replaced in one step.
class DataFiles {
public:
    struct UpdateAttempt {
        std::string sha256;
        double at;  ///< Seconds since 1970-01-01 UTC.
    };

    explicit DataFiles(Path folder) : _folder(std::move(folder)) {}

    Path _data_path(std::string_view name) const;
    /// Null when nothing usable is stored.
    json::Value _read_json(std::string_view name) const;
    void _write_json(std::string_view name, const json::Value& data) const;

    std::optional<std::string> saved_language() const;
    void save_language(std::string_view lang);

    std::set<std::string> seen_patch_notes() const;
    /// Keeps the MAX_SEEN ids that were marked last.
    void mark_patch_notes_seen(const std::vector<std::string>& note_ids);

    /// A list older than the last one this PC took is an old update sent again: refused, with a
    /// VerificationError. A newer version is recorded.
    void _accept_version(std::int64_t version);

    /// The last time that the launcher tried to update itself.
    std::optional<UpdateAttempt> launcher_update_tried() const;
    void record_launcher_update(std::string_view sha256, std::int64_t at);

private:
    /// Given a key's stored value, returns its new one, or none to write nothing.
    using Change = std::function<std::optional<json::Value>(const json::Value&)>;

    /// Every other key of the state file stays as it is, known or not.
    void change_state(std::string_view key, const Change& change);

    Path _folder;
    std::mutex _state_lock;
};

}  // namespace zunvex
