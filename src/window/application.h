#pragma once

#include <QApplication>

#include <exception>
#include <functional>
#include <string>

namespace zunvex {

/// A QApplication whose event loop survives a failure in a slot, an event handler or a timer.
class Application : public QApplication {
public:
    /// `where` names the event whose delivery failed.
    using FailureHandler =
        std::function<void(const std::exception_ptr& failure, const std::string& where)>;

    using QApplication::QApplication;

    /// Without a handler such a failure leaves the event loop. A failure of the handler itself
    /// goes to standard error.
    void set_failure_handler(FailureHandler handler) { _handler = std::move(handler); }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void handle(const std::exception_ptr& failure, const std::string& where);

    FailureHandler _handler;
    bool _handling = false;
};

/// Writes the failure's report to standard error, which is the error file.
void report_to_error_file(const std::exception_ptr& failure);

}  // namespace zunvex
