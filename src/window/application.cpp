#include "window/application.h"

#include <QMetaEnum>
#include <QScopedValueRollback>
#include <QThread>

#include <cstdio>

#include "window/support_log.h"

namespace zunvex {
namespace {

std::string delivery_of(QEvent::Type type, const char* receiver_class) {
    const char* name = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    return (name != nullptr ? name : std::to_string(type)) + " event for " + receiver_class;
}

}  // namespace

bool Application::notify(QObject* receiver, QEvent* event) {
    // Read now: neither may be alive after the delivery.
    const char* receiver_class = receiver->metaObject()->className();
    const QEvent::Type type = event->type();
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (QThread::currentThread() != thread() || !_handler) {
            throw;
        }
        handle(std::current_exception(), delivery_of(type, receiver_class));
        return true;
    }
}

void Application::handle(const std::exception_ptr& failure, const std::string& where) {
    // The handler touches widgets, and so delivers events of its own.
    if (_handling) {
        report_to_error_file(failure);
        return;
    }
    const QScopedValueRollback handling(_handling, true);
    try {
        _handler(failure, where);
    } catch (...) {
        report_to_error_file(std::current_exception());
    }
}

void report_to_error_file(const std::exception_ptr& failure) {
    const std::string report = failure_report(failure) + '\n';
    std::fwrite(report.data(), 1, report.size(), stderr);
}

}  // namespace zunvex
