/*
 * Builds the launcher's own errors and searches an error for an antivirus refusal. Each launcher
 * error carries an English text as well as the key and values it was made from, so that it can be
 * worded again in another language. The search follows causes, contexts and errors nested among
 * those values, however deep they lie.
 */
#include "core/failures.h"

#include <algorithm>
#include <vector>

namespace zunvex {
namespace {

constexpr std::array ANTIVIRUS_ERRORS = {winerror::VIRUS_INFECTED, winerror::VIRUS_DELETED};

bool is_antivirus_refusal(const Failure& failure) {
    const auto* os_error = dynamic_cast<const OsError*>(&failure);
    return os_error != nullptr && std::ranges::count(ANTIVIRUS_ERRORS, os_error->winerror()) > 0;
}

void append_linked(const Failure& failure, std::vector<std::exception_ptr>& pending) {
    // Either link may be null; antivirus_blocked skips those.
    pending.push_back(failure.cause());
    pending.push_back(failure.context());
    // Message is a base beside Failure, so only a dynamic cast reaches it. A failure without one
    // has no values to search.
    if (const auto* keyed = dynamic_cast<const i18n::Message*>(&failure)) {
        for (const auto& [name, value] : keyed->params) {
            if (const auto* nested = std::get_if<std::exception_ptr>(&value)) {
                pending.push_back(*nested);
            }
        }
    }
}

}  // namespace

// Failure must stay the first base in the class: its text is made from `message`, which the second
// base then moves away.
LauncherError::LauncherError(const char* kind, i18n::Message message, std::exception_ptr cause,
                             Origin origin)
    : Failure(kind, i18n::text(message.text_key, "en", message.params), std::move(cause), origin),
      i18n::Message(std::move(message)) {}

LauncherError::LauncherError(std::string key, i18n::Params values, std::exception_ptr cause,
                             Origin origin)
    : LauncherError("LauncherError", {std::move(key), std::move(values)}, std::move(cause),
                    origin) {}

VerificationError::VerificationError(std::string key, i18n::Params values, Origin origin)
    : LauncherError("VerificationError", {std::move(key), std::move(values)}, nullptr, origin) {}

Cancelled::Cancelled(std::string key, i18n::Params values, Origin origin)
    : LauncherError("Cancelled", {std::move(key), std::move(values)}, nullptr, origin) {}

bool antivirus_blocked(const std::exception_ptr& error) {
    std::vector<std::exception_ptr> pending = {error};
    std::vector<std::exception_ptr> seen;
    while (!pending.empty()) {
        const std::exception_ptr current = std::move(pending.back());
        pending.pop_back();
        // Errors can be reached by several ways or link back to each other; skipping those already
        // seen keeps the loop finite.
        if (!current || std::ranges::find(seen, current) != seen.end()) {
            continue;
        }
        seen.push_back(current);
        // An exception_ptr shows its type only when rethrown.
        try {
            std::rethrow_exception(current);
        } catch (const Failure& failure) {
            if (is_antivirus_refusal(failure)) {
                return true;
            }
            append_linked(failure, pending);
        } catch (...) {
            // A library's own exception has no links to follow.
        }
    }
    return false;
}

}  // namespace zunvex
