// Ending the running copies of one program before its add-in is removed:
// only the processes whose executable (/proc/PID/exe) is exactly that file.
// A program of the same name elsewhere, or started through another path
// that is not the same file, is never touched.
#pragma once

#include <string>

namespace vrk {

// Ends every process (but this one) running the program file `program`:
// SIGTERM, and SIGKILL for one still running after a second. The count of
// processes signalled. Never raises.
int EndProcessesOfProgram(const std::string& program);

}  // namespace vrk
