#pragma once
// SIGINT and SIGTERM as a request to stop: the run ends after the frame (or battle frame)
// under way and exits normally, saving first.

void StopOnSignals();
bool StopRequested();
