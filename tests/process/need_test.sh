#!/usr/bin/env bash
# scripts/need: an installed package needs nothing and prints nothing; a missing one is named
# with the exact apt-get line (in --dry-run, which installs nothing).
set -euo pipefail
need="$(dirname "$0")/../../scripts/need"
command -v dpkg-query >/dev/null || { echo "no dpkg-query: skipped"; exit 0; }

present=$(dpkg-query -W -f='${Package}\n' 'coreutils' 2>/dev/null | head -1)
out=$(bash "$need" --dry-run "$present")
[ -z "$out" ] || { echo "installed package reported: $out"; exit 1; }

out=$(bash "$need" --dry-run "$present" real10-no-such-package)
expected="apt-get install -y --no-install-recommends real10-no-such-package"
case "$out" in
*"missing: real10-no-such-package"*"$expected"*) ;;
*) echo "unexpected output: $out"; exit 1 ;;
esac
