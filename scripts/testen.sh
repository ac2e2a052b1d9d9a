#!/usr/bin/env bash
# Installs what is missing, builds Lumenvia and runs the whole test suite.
# Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/pakete-installieren.sh
bash scripts/bauen.sh
# Every test decides by state and order, never by elapsed time, so one run
# decides: a test that fails is a fault, not bad luck.
status=0
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 900 || status=$?
# CTest counts a test function that skipped as passed and shows nothing of
# it. Every skip is listed here, so that a test that could not run (a
# full-disk test without the right to mount its disk) is seen in the output.
protokoll=build/Testing/Temporary/LastTest.log
if [ -f "$protokoll" ] && grep -q '^SKIP   : ' "$protokoll"; then
    echo
    echo "=== Skipped test functions ==="
    grep '^SKIP   : ' "$protokoll" | sort -u
    if grep -q 'FULL-DISK TEST NOT RUN' "$protokoll"; then
        echo "WARNING: full-disk tests did not run; they need root or CAP_SYS_ADMIN to mount a tmpfs."
    fi
fi
exit "$status"
