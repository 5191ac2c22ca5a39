#pragma once
// A private home for one verification's battle: its save, save key and log folders, pointed at
// by the environment for this process and removed when it goes. Memory-backed where the
// system has it, as the battle writes its save every game second.
#include <filesystem>

namespace server {

class ScratchHome {
  public:
    ScratchHome();
    ~ScratchHome();
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

    bool Ready() const { return _ready; }

  private:
    std::filesystem::path _folder;
    bool _ready = false;
};

}  // namespace server
