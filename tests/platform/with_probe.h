#pragma once

#include "platform/process.h"
#include "platform/system.h"
#include "tests/support/machine.h"

namespace zunvex::test {

/// A folder with a copy of the probe in it, written as a download is: without an execute bit.
class WithProbe : public testing::Test {
protected:
    WithProbe() {
        put(program, platform::read_file(platform::executable_path().parent_path() / PROBE_NAME));
    }

    /// Returns the probe's report. It keeps running until the folder is removed.
    std::string start_and_hold(const std::vector<std::string>& arguments = {}) {
        put(folder / "hold", "");
        platform::start_process({program, arguments, folder.path()});
        return awaited(folder / "report");
    }

    TempFolder folder;
    const Path program = folder / "gra główna.exe";
};

}  // namespace zunvex::test
