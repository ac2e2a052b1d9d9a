#!/usr/bin/env bash
# Installs what is missing, builds Lumenvia and runs the whole test suite.
# Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/pakete-installieren.sh
bash scripts/bauen.sh
# Every test decides by state and order, never by elapsed time, so one run
# decides: a test that fails is a fault, not bad luck.
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 900
