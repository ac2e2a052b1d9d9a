#!/usr/bin/env bash
# Installs what is missing, builds and starts Lumenvia.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/pakete-installieren.sh
bash scripts/bauen.sh
exec ./build/lumenvia "$@"
