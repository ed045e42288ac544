/*
 * Runs the tests under one offscreen application, with the platform chosen before Qt starts.
 */
#include <gtest/gtest.h>

#include "window/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const zunvex::Application application(argc, argv);
    zunvex::Application::setStyle("Fusion");
    return RUN_ALL_TESTS();
}
