#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the browser tests on the built page and the installable site beside
# it, with Playwright from the locked npm packages and Debian's Chromium;
# with --install, only installs those packages (once) for every browser test.
# Usage: web_test.sh BRODOLAN_HTML OUTPUT_DIR | web_test.sh --install
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ -d "$here/node_modules/playwright-core" ] && [ -d "$here/node_modules/axe-core" ] \
    || (cd "$here" && npm ci --no-audit --no-fund >/dev/null)
[ "$1" = --install ] && exit 0
export BRODOLAN_HTML=$(realpath "$1") SHOTS=$(realpath "$2")
export SITE=$(dirname "$BRODOLAN_HTML")/site
cd "$here"
exec node --test --test-reporter=spec game_page.test.mjs site.test.mjs
