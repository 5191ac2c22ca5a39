# Shared by scripts/play and scripts/test: package installs and the build folders.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

BUILD_PACKAGES=(cmake ninja-build g++ clang pkg-config libsqlite3-dev libsodium-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev)
FRONTEND_PACKAGES=(libsdl2-dev libsdl2-mixer-dev libimgui-dev libgl-dev fonts-dejavu-core
  fonts-font-awesome)
BENCH_PACKAGES=(libbenchmark-dev libbox2d-dev)
# The window test: a virtual X display with Mesa's software OpenGL.
WINDOW_TEST_PACKAGES=(xvfb xauth libgl1-mesa-dri)

# Installs whichever of the named Debian packages are missing; a no-op when all are present.
ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Generates a locale (e.g. de_DE.UTF-8) if the machine lacks it, so tests can check that
# saving does not depend on the process locale's decimal separator.
ensure_locale() {
  local name="$1"
  local compact
  compact="$(echo "$name" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')"
  locale -a 2>/dev/null | tr 'A-Z' 'a-z' | grep -qx "$compact" && return 0
  ensure_packages locales
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  if ! grep -q "^$name" /etc/locale.gen 2>/dev/null; then
    echo "$name ${name#*.}" | $sudo tee -a /etc/locale.gen >/dev/null
  fi
  $sudo locale-gen >/dev/null
}

# configure_build DIR [cmake args...]: configures once, then only builds.
configure_build() {
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}
