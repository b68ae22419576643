#!/usr/bin/env bash
# Sets up, builds and starts Kantarix. "./run.sh bench" builds and runs the benchmarks instead.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
build="${KX_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Only what is started, and the panel library with its registration tool; the tests are
# ./test.sh's.
program=kantarix
if [[ "${1:-}" == "bench" ]]; then
    shift
    program=kxbench
fi
cmake --build "$build" --target "$program" belgepano-register
# The program finds the panel library through its registration: register this build's.
"$build/bin/belgepano-register" "$build/bin/libbelgepano.so"
exec "$build/bin/$program" "$@"
