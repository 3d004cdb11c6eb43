#!/usr/bin/env bash
# Installs what is missing, builds what is stale and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

install_missing "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

# The tests are a part of the build only once their packages are here.
for preset in release sanitize; do
  cmake --preset $preset -DTALLOWGATE_TESTS=ON >/dev/null ||
    give_up "could not set up the $preset build."
done
build release tallowgate playtest baked tests # the linter reads the tests' build records too
build sanitize tests playtest

step "Checking the formatting"
find src tools tests -name '*.h' -o -name '*.cpp' | xargs clang-format-16 --dry-run --Werror ||
  give_up "some files are not formatted; clang-format-16 -i mends them."

step "Checking the layers"
tools/check_layers.sh || give_up "an include points up the layers."

step "Running the tests"
ctest --test-dir build/sanitize --parallel "$(nproc)" --output-on-failure --no-tests=error ||
  give_up "some tests failed."

# Last, since a cold run takes a while; after that only what changed is read again.
step "Linting"
tools/lint.sh build/release || give_up "clang-tidy-16 found faults."
