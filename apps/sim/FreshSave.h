#pragma once
// A private save folder for one run, so the same seed plays the same battles; removed at exit.
// Memory-backed when the system has it: the save is written every game second.
#include <filesystem>

class FreshSave {
  public:
    FreshSave();
    ~FreshSave();
    FreshSave(const FreshSave&) = delete;
    FreshSave& operator=(const FreshSave&) = delete;

    // Where private folders go: /dev/shm when there is one, else the temporary folder.
    static std::filesystem::path Base();

  private:
    std::filesystem::path _folder;
};
