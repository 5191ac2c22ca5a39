#pragma once
// The simulator's career mode (--career DAYS) for one seed: a player's days on one fresh
// profile. Each day has the policy's sessions; each session starts the game anew with the
// injected clock at the session's hour, claims the calendar and the patrol, spends, plays the
// current chapter while the energy lasts, and spends again. Prints a line per battle (its
// summary with the day and session) and one per day (the profile and what was bought).
#include "SimOptions.h"

int PlayCareer(const SimOptions& options, unsigned seed);
