#pragma once
// SQLite's own file layer with a switch: while a fault is set, every write, sync and truncation
// fails with it, as a full disk or a failing drive would; SQLITE_CANTOPEN also refuses new files
// (the journal), as a read-only folder does.
#include <sqlite3.h>

namespace save::testing {

class FaultyDisk {
  public:
    // Becomes the default file layer for connections opened from now on.
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // SQLITE_OK ends the fault.
    static void Set(int fault);
    static int Fault();
};

}  // namespace save::testing
