# Shared by play.sh and test.sh: the Debian packages that they need, and how to get them.

GAME_PACKAGES=(
  clang-16 cmake ninja-build ccache mold pkg-config ca-certificates
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libvorbis-dev libjpeg-dev
  libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libglm-dev
  libbox2d-dev librecast-dev libsqlitecpp-dev libsqlite3-dev libcurl4-openssl-dev
  nlohmann-json3-dev libyaml-cpp-dev libfmt-dev libhowardhinnant-date-dev
  libavformat-dev libavcodec-dev libswscale-dev
  librsvg2-dev libstb-dev libqoi-dev libpugixml-dev libcli11-dev
  abcmidi fluidsynth musescore-general-soundfont-small sox libsox-fmt-base
  fonts-lato fonts-averia-sans-gwf
)

TEST_PACKAGES=(
  libgtest-dev libgmock-dev libclang-rt-16-dev llvm-16 clang-format-16 clang-tidy-16 jq
  nginx-light openssl libx11-dev xvfb xauth xdotool x11-apps imagemagick tzdata
)

step() { printf '\n== %s\n' "$*"; }

give_up() {
  echo "Tallowgate: $*" >&2
  exit 1
}

install_missing() {
  command -v dpkg-query >/dev/null || give_up "these scripts need Debian 12."
  local package missing=() as_root=()
  for package in "$@"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  step "Installing ${missing[*]}"
  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || give_up "run this as root, or install sudo, to get: ${missing[*]}"
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -q || give_up "could not read the package lists."
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -q -y --no-install-recommends "${missing[@]}" ||
    give_up "could not install: ${missing[*]}"
}

# build PRESET TARGET...
build() {
  local preset=$1
  shift
  step "Building $* ($preset)"
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" ||
    give_up "could not set up the $preset build."
  cmake --build "build/$preset" --target "$@" || give_up "the $preset build failed."
}
