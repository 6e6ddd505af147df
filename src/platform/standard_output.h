// The programs' last word on their standard output: what a full disk or a closed file
// refused is reported, never lost in silence.
#pragma once

// Flushes standard output and checks that every write to it succeeded. If one failed, says
// so on stderr ("cannot write standard output: No space left on device") and returns 2 in
// place of a status of 0; any other status is returned as it is.
int checkedExitStatus(int status);
