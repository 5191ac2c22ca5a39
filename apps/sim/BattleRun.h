#pragma once
// The simulator's battle mode for one seed: boots the game on a fresh profile (or the user's
// own with --keep-save), plays the battles and prints their lines to stdout.
#include "SimOptions.h"

// The process exit status: 0, 1 for a battle that errored, 2 for options the content refutes.
int PlayBattles(const SimOptions& options, unsigned seed);
