#!/usr/bin/env bash
# Installs the Debian packages the game builds against. Idempotent: when every
# package is present it does nothing (and never touches the network).
set -euo pipefail

packages=(
    cmake g++ make pkg-config clang-format git
    python3
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev libmsgpack-cxx-dev
    libcurl4-openssl-dev libcpp-httplib-dev libssl-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core
    libbullet-dev libglm-dev
    clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
