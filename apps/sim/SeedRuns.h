#pragma once
// Several seeds at once: each seed runs in a worker process of its own (the game keeps
// process-wide state: the random stream, the log, the save's environment), at most `jobs` at a
// time. A worker's stdout goes to a file; the files are copied to stdout in seed order as soon
// as every earlier seed is done, so the output is the same for any number of jobs.
#include <functional>
#include <vector>

// `run` is called in the worker with the seed; its return is the worker's exit status. The
// result is the highest status of any worker (1 for one that died of a signal).
int RunSeeds(const std::vector<unsigned>& seeds, int jobs, const std::function<int(unsigned)>& run);
