#!/usr/bin/env bash
# fuzz.sh <fuzzer> [libFuzzer options]: runs a fuzzer from its seeds. An input that fails is left beside it.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
fuzzer=$1
name=${fuzzer##*fuzz_}
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT

if [[ $name == GameData ]]; then
    cp "$here/../fixtures/SmallGameData.json" "$corpus"
else
    split --lines=1 "$here/seeds/$name.txt" "$corpus/"
    truncate --size=-1 "$corpus"/*
fi
"$fuzzer" "$corpus" -artifact_prefix="$fuzzer-" -verbosity=0 -print_final_stats=1 "${@:2}"
