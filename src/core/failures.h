#pragma once

#include "i18n/i18n.h"
#include "platform/failure.h"

namespace zunvex {

/// A failure that the player is meant to read. `text_key` and `params` let the window render it in
/// the player's language; what() is the same sentence in English.
class LauncherError : public Failure, public i18n::Message {
public:
    explicit LauncherError(std::string key, i18n::Params values = {},
                           std::exception_ptr cause = nullptr, Origin origin = Origin::here());

protected:
    LauncherError(const char* kind, i18n::Message message, std::exception_ptr cause, Origin origin);
};

/// The update list or a download failed the signature / SHA-256 check: nothing was installed.
class VerificationError final : public LauncherError {
public:
    explicit VerificationError(std::string key, i18n::Params values = {},
                               Origin origin = Origin::here());
};

/// The launcher is closing while an update runs.
class Cancelled final : public LauncherError {
public:
    explicit Cancelled(std::string key = "err_cancelled", i18n::Params values = {},
                       Origin origin = Origin::here());
};

/// Whether Windows refused a file because an antivirus flagged it, anywhere among the causes,
/// contexts and parameters of `error`, which may be null.
bool antivirus_blocked(const std::exception_ptr& error);

}  // namespace zunvex
