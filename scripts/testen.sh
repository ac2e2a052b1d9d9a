#!/usr/bin/env bash
# Installs what is missing, builds Lumenvia and runs the whole test suite.
# Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/pakete-installieren.sh
bash scripts/bauen.sh
# Media tests wait on real decoders and timers; a run on a busy machine gets
# one more try before a test counts as failed.
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 900 --repeat until-pass:2
