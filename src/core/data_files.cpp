/*
 * Stores the launcher's small JSON files and gives typed access to the keys of the state file.
 * Every setter passes through change_state, which loads the file, hands the old value to a
 * callback and writes the whole object back. The getters read the file afresh on each call and
 * keep nothing in memory. Values of an unexpected type are treated as absent.
 */
#include "core/data_files.h"

#include <algorithm>

#include "core/failures.h"
#include "core/json_file.h"
#include "core/manifest.h"
#include "core/replace.h"

namespace zunvex {
namespace {

constexpr std::string_view LANGUAGE = "language";
constexpr std::string_view SEEN_PATCH_NOTES = "seen_patch_notes";
constexpr std::string_view UPDATE_VERSION = "update_version";
constexpr std::string_view LAUNCHER_UPDATE_TRIED = "launcher_update_tried";

std::vector<std::string> texts_in(const json::Value& list) {
    std::vector<std::string> texts;
    for (const json::Value& item : json::items(list)) {
        // Items that are not text are skipped, so one damaged entry does not cost the others.
        if (const auto text = json::as_text(item)) {
            texts.emplace_back(*text);
        }
    }
    return texts;
}

}  // namespace

Path DataFiles::_data_path(std::string_view name) const {
    return _folder / platform::path_from_utf8(name);
}

json::Value DataFiles::_read_json(std::string_view name) const {
    return load_json_file(_data_path(name));
}

void DataFiles::_write_json(std::string_view name, const json::Value& data) const {
    try {
        save_file(_data_path(name), json::write(data));
    } catch (const OsError&) {
        // Nothing in these files is worth failing an update or a click for.
    }
}

void DataFiles::change_state(std::string_view key, const Change& change) {
    // Held from loading to writing: two writers that loaded the same state would otherwise each
    // drop the other's key. The mutex belongs to this object, so writers of one file must share
    // one DataFiles.
    const std::scoped_lock lock(_state_lock);
    std::optional<json::Value> state = load_unless_in_use(_data_path(STATE_FILE));
    if (!state) {
        return;  // Should the hold end now, a write would drop every other key.
    }
    // A file that holds a list or null, say, starts again as an empty object, since a key can be
    // set only in an object.
    if (!state->is_object()) {
        state->emplace_object();
    }
    // The callback runs before anything is modified, so one that throws or returns none leaves the
    // file as it was.
    if (const auto value = change(json::member(*state, key))) {
        state->get_object()[key] = *value;
        _write_json(STATE_FILE, *state);
    }
}

std::optional<std::string> DataFiles::saved_language() const {
    std::string code = json::to_text(json::member(_read_json(STATE_FILE), LANGUAGE));
    // A stored code that is not among the known languages counts as none saved.
    return i18n::is_language(code) ? std::optional(std::move(code)) : std::nullopt;
}

void DataFiles::save_language(std::string_view lang) {
    change_state(LANGUAGE, [&](const json::Value&) { return json::Value(lang); });
}

std::set<std::string> DataFiles::seen_patch_notes() const {
    const auto ids = texts_in(json::member(_read_json(STATE_FILE), SEEN_PATCH_NOTES));
    return {ids.begin(), ids.end()};
}

void DataFiles::mark_patch_notes_seen(const std::vector<std::string>& note_ids) {
    change_state(SEEN_PATCH_NOTES, [&](const json::Value& stored) {
        std::vector<std::string> ids = texts_in(stored);
        // Ids marked again leave their old place and join the end, so they count as recent: a, b,
        // c with a marked again becomes b, c, a.
        std::erase_if(ids, [&](const std::string& id) { return std::ranges::count(note_ids, id); });
        ids.insert(ids.end(), note_ids.begin(), note_ids.end());
        // The oldest ids stand first and are the ones dropped: of 305, the first 5 go.
        const auto kept = static_cast<std::ptrdiff_t>(std::min(ids.size(), MAX_SEEN));
        return json::Value(json::Array(ids.end() - kept, ids.end()));
    });
}

void DataFiles::_accept_version(std::int64_t version) {
    change_state(UPDATE_VERSION, [&](const json::Value& last) -> std::optional<json::Value> {
        // The type test must come first, because get_int64 is only meant for a stored integer.
        // Anything else is overwritten as if no version had been recorded.
        if (!_is_count(last) || version > last.get_int64()) {
            return json::Value(version);
        }
        if (version < last.get_int64()) {
            // Thrown through change_state, which releases the lock and writes nothing.
            throw VerificationError("err_older_list",
                                    {{"version", version}, {"last", last.get_int64()}});
        }
        // The same version again is accepted, with no need to write.
        return std::nullopt;
    });
}

std::optional<DataFiles::UpdateAttempt> DataFiles::launcher_update_tried() const {
    // The parsed file stays alive in this variable while the values below are read out of it.
    const json::Value state = _read_json(STATE_FILE);
    const json::Value& tried = json::member(state, LAUNCHER_UPDATE_TRIED);
    const auto sha256 = json::as_text(json::member(tried, "sha256"));
    const json::Value& at = json::member(tried, "at");
    // Half a record is no record: both the hash and the time must be there. The time may be stored
    // as an integer or a fraction.
    if (!sha256 || !at.is_number()) {
        return std::nullopt;
    }
    return UpdateAttempt{std::string(*sha256), at.to_number<double>()};
}

void DataFiles::record_launcher_update(std::string_view sha256, std::int64_t at) {
    change_state(LAUNCHER_UPDATE_TRIED, [&](const json::Value&) {
        return json::Value(json::Object{{"sha256", sha256}, {"at", at}});
    });
}

}  // namespace zunvex
