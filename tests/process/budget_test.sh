#!/usr/bin/env bash
# bench/budget --compare: growth beyond the limit fails, exactly 2 % passes, an improvement is
# printed, and a figure on one side only is a failure that names it.
set -euo pipefail
budget_script="$(dirname "$0")/../../bench/budget"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

cat >"$dir/budget.md" <<'TABLE'
# a budget

| where | figure | budget |
|---|---|---:|
| host | add | 1,000 |
| host | constcheck main() | 5000 |
| avr | div, one-byte divisor | 250 |
TABLE

# expect STATUS PATTERN MEASURED-ROWS...: compare against the rows, check status and output.
expect() {
    local status=$1 pattern=$2
    shift 2
    printf '%s\n' "$@" >"$dir/now.md"
    local out got=0
    out=$(bash "$budget_script" --compare "$dir/budget.md" "$dir/now.md") || got=$?
    if [ "$got" != "$status" ] || ! grep -q -- "$pattern" <<<"$out"; then
        printf 'expected status %s and "%s", got %s:\n%s\n' "$status" "$pattern" "$got" "$out"
        exit 1
    fi
}

same=("| host | add | 1000 |" "| host | constcheck main() | 5000 |" "| avr | div, one-byte divisor | 250 |")
expect 0 "all 3 figures within the budget" "${same[@]}"
expect 0 "^host add  *1000  *1020  *+2.0%" "| host | add | 1020 |" "${same[@]:1}"
expect 1 "FAILED: host add: grew by 2.1 % (budget 1000, now 1021)" "| host | add | 1021 |" "${same[@]:1}"
expect 1 "FAILED: avr div, one-byte divisor: grew by 100.0 %" "${same[@]:0:2}" "| avr | div, one-byte divisor | 500 |"
expect 0 "improved: host constcheck main(): 4000, 20.0 % below the budget of 5000" \
    "${same[0]}" "| host | constcheck main() | 4000 |" "${same[2]}"
expect 1 "FAILED: host pow: measured (77) but not in .*; add its row" "${same[@]}" "| host | pow | 77 |"
expect 1 "FAILED: avr div, one-byte divisor: in .* but not measured" "${same[@]:0:2}"
expect 1 "FAILED: host add: in .* but not measured" "| host | add | - |" "${same[@]:1}"
echo "budget comparison: all cases as expected"
