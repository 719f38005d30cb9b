#!/usr/bin/env bash
# Builds, tests and starts Vellmora. Each command is a function named cmd_<command>.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

PACKAGES=(
    clang-19 clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libx11-dev libnotify-dev libsqlite3-dev sqlite3
    nlohmann-json3-dev libfmt-dev libcurl4-openssl-dev libssl-dev
    libgl1-mesa-dri libgl-dev libegl1 libegl-mesa0
    librsvg2-dev libcairo2-dev libfontconfig-dev libpng-dev libxml2-dev libstb-dev fonts-open-sans
    abcmidi fluidsynth fluidr3mono-gm-soundfont sox libsox-fmt-base
    libgtest-dev libgmock-dev xvfb xdotool xauth
)

usage() {
    cat <<'END'
Usage: ./run.sh [command]

  (none)        build the game and start it
  build         build build/release/vellmora
  test [args]   build with sanitizers and run every test; args go to ctest
  shots         render the screens and the contact sheets of the art
  bench         hold the frames, the window, memory and start-up against their budgets
  pacing [run]  play a reference player through the game and hold its pacing against the targets;
                run is career (to the last building, up to 120 h of play) or week (visits)
  soak          the long form of the random player and the fuzzers
  format        format the sources
  format-check  fail when a source is not formatted
  tidy          fail when clang-tidy finds fault with a source
END
}

fail() {
    echo "$*" >&2
    exit 1
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed. The build needs the likes of: ${PACKAGES[*]}" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "${PACKAGES[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "Please install these packages as root, then try again: ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    # One unreachable source of packages need not be the one that has ours.
    "${as_root[@]}" apt-get update || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "Could not install: ${missing[*]}"
}

# build <preset> [targets]
build() {
    local preset=$1
    shift
    install_packages
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" --target "${@:-all}"
}

clang_format() {
    install_packages
    find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 -n 50 -P "$(nproc)" clang-format-19 "$@"
}

cmd_build() {
    build release vellmora
}

cmd_play() {
    cmd_build
    exec build/release/vellmora
}

cmd_test() {
    build test
    ctest --test-dir build/test --output-on-failure --no-tests=error --timeout 300 -j "$(nproc)" "$@"
}

cmd_shots() {
    build release shots contact_sheets
    build/release/shots "$@"
}

cmd_bench() {
    build release bench
    build/release/bench
}

# Both runs, over a hundred hours of game time, take about a minute and a half in the release build.
cmd_pacing() {
    build release pacing
    build/release/pacing "$@"
}

# A hundred hours of random play, then five minutes for each fuzzer.
cmd_soak() {
    build test journeys_tests executable_tests fuzzers
    # Four processes at most, so that the machine stays usable: 100 hours of the random player, ten of steady
    # play, 200 kills while buying, and five minutes of each fuzzer.
    local shards=4
    seq 0 $((shards - 1)) | VELLMORA_SOAK_SEEDS=200 VELLMORA_SOAK_MINUTES=30 VELLMORA_SOAK_HOURS=10 \
        GTEST_TOTAL_SHARDS=$shards xargs -P "$shards" -I{} env GTEST_SHARD_INDEX={} build/test/journeys_tests \
        --gtest_brief=1
    VELLMORA_SOAK_KILLS=200 build/test/executable_tests --gtest_filter='PurchaseKill.*' --gtest_brief=1
    printf '%s\n' build/test/fuzz_* | xargs -P "$shards" -I{} tests/fuzz/fuzz.sh {} -max_total_time=300
}

cmd_format() {
    clang_format -i
}

cmd_format-check() {
    clang_format --dry-run --Werror
}

cmd_tidy() {
    install_packages
    cmake --preset release --log-level=WARNING >/dev/null
    # Its own chatter (how many warnings each file's headers raised, before filtering) goes to stderr.
    run-clang-tidy-19 -p build/release -quiet -j "$(nproc)" "^$PWD/(src|tools|tests)/" 2>/dev/null
}

command=${1:-play}
if declare -F "cmd_$command" >/dev/null; then
    "cmd_$command" "${@:2}"
elif [[ $command =~ ^(help|-h|--help)$ ]]; then
    usage
else
    usage >&2
    exit 2
fi
