#include <QScopeGuard>

#include <cstdlib>

#include "platform/system.h"
#include "window/application.h"
#include "window/config.h"
#include "window/gaming_launcher.h"
#include "window/message_boxes.h"
#include "window/tr.h"

namespace zunvex {
namespace {

std::optional<LauncherConfig> load_config_or_complain() {
    try {
        return load_config();
    } catch (const Failure&) {
        i18n::set_language(i18n::system_language());
        tell(nullptr, QMessageBox::Critical, "Launcher",
             tr("invalid_settings", {{"error", std::current_exception()}}));
        return std::nullopt;
    }
}

int run(int& argc, char** argv) {
    platform::prepare_process("Zunvex.Zunvex Launcher", "Zunvex-launcher-errors.txt");

    Application application(argc, argv);
    Application::setStyle("Fusion");
    if (const QIcon logo = logo_icon(); !logo.isNull()) {
        Application::setWindowIcon(logo);
    }
    const auto config = load_config_or_complain();
    if (!config) {
        return EXIT_FAILURE;
    }

    GamingLauncher window(*config);
    application.set_failure_handler(std::bind_front(&GamingLauncher::on_unexpected_error, &window));
    const QScopeGuard before_the_window_goes([&] { application.set_failure_handler(nullptr); });
    window.show();
    return Application::exec();
}

}  // namespace
}  // namespace zunvex

int main(int argc, char** argv) {
    try {
        return zunvex::run(argc, argv);
    } catch (...) {
        zunvex::report_to_error_file(std::current_exception());
        return EXIT_FAILURE;
    }
}
