#include "window/support_log.h"

#include <QDateTime>
#include <boost/core/demangle.hpp>

#include <typeinfo>

#include "base/text.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace zunvex {
namespace {

constexpr std::int64_t LOG_SIZE_LIMIT = 1'048'576;

std::string log_entry(std::string_view message) {
    std::string entry = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss ").toStdString();
    for (std::string_view line : split(message, '\n')) {
        line.remove_suffix(line.ends_with('\r') ? 1 : 0);
        entry.append(line).append("\r\n");
    }
    return entry;
}

}  // namespace

void write_log_file(const Path& install_dir, std::string_view message) {
    using Mode = platform::File::Mode;
    const Path file = install_dir.parent_path() / "launcher.log";
    try {
        platform::create_folders(file.parent_path());
        const auto status = platform::try_status_of(file);
        const bool full = status && status->size > LOG_SIZE_LIMIT;
        platform::write_file(file, log_entry(message), full ? Mode::Overwrite : Mode::Append);
    } catch (const OsError&) {
        // There is nowhere left to report it.
    }
}

std::string failure_report(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Failure& error) {
        std::string report = std::string(error.kind()) + ": " + error.what() + "\n  at " +
                             error.origin().file + ':' + std::to_string(error.origin().line);
        if (error.cause()) {
            report += "\nCaused by " + failure_report(error.cause());
        } else if (error.context()) {
            report += "\nWhile handling " + failure_report(error.context());
        }
        return report;
    } catch (const std::exception& error) {
        return boost::core::demangle(typeid(error).name()) + ": " + error.what();
    } catch (...) {
        return message_of(failure);
    }
}

}  // namespace zunvex
