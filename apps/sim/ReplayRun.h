#pragma once
// The simulator's replay mode: plays a recorded battle again from its start and inputs, prints
// the summary in the recording's form, then a verdict (the final hashes, and the frame where the
// runs part if they do).
#include "SimOptions.h"

// The process exit status: 0 identical, 1 parted or failed, 2 for a file that cannot be read.
int ReplayBattle(const SimOptions& options);
