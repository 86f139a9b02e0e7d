#!/usr/bin/env bash
# Runs every test suite, even after one fails, and ends with one summary line.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

passed=0
failed=0
failures=()
suite() {
  local name=$1; shift
  echo "=== $name"
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); failures+=("$name"); fi
}

suite "typecheck" npm run --silent typecheck
suite "dependency rule" npm run --silent lint:deps
suite "unit (vitest)" npm run --silent test
suite "native (ctest)" ctest --test-dir "$build" --output-on-failure -j2
suite "browser e2e" npm run --silent e2e:browser
suite "backend contract" npm run --silent e2e:contract
suite "supabase migration" supabase/tests/run.sh
suite "desktop e2e" scripts/with-display.sh npm run --silent e2e:desktop
suite "package" scripts/test-package.sh "$build"
# One X server per file: a file's windows, monitor changes and players never meet the next one's.
three_monitors() {
  local file status=0
  for file in e2e/desktop/outputs.test.ts e2e/desktop/wideScreen.test.ts e2e/desktop/media.test.ts; do
    scripts/with-monitors.sh 3 npx vitest run --project desktop "$file" || status=1
  done
  return $status
}
suite "desktop e2e, three monitors" three_monitors

((failed)) && echo "falharam: ${failures[*]}"
echo "suites: $passed passed, $failed failed"
((failed == 0))
