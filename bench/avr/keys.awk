# The key benchmark's table (bench/avr/keys, test avr_calc_keys_bench): the first file is
# avr-run's marker log of calc_keys_bench, the second the lines "word|operands|stack" it
# printed. -v hz=<clock> for the milliseconds; -v limit=<cycles>, when not 0, fails the run
# if a case took more, each such case named.
function ms(c) { return sprintf("%.1f", c / hz * 1e3) }
FNR == 1 { file++ }
file == 1 { split($0, f, " "); if (f[1] == "GPIOR0" && ++marks % 2) open = f[3]; else if (f[1] == "GPIOR0") cycles[marks / 2] = f[3] - open; next }
{
    n++
    if ($3 == "refused") { print "refused: " $1 " of " $2 > "/dev/stderr"; bad++; next }
    w = $1
    if (!(w in slow)) { order[++words] = w; slow[w] = n }
    if (cycles[n] > cycles[slow[w]]) slow[w] = n
    if ($3 + 0 > deep[w]) deep[w] = $3 + 0
    operands[n] = $2; depth[n] = $3 + 0; word[n] = w
    if (!worst || cycles[n] > cycles[worst]) worst = n
    if (!deepest || depth[n] > depth[deepest]) deepest = n
    if (limit && cycles[n] > limit) over[++slow_cases] = n
}
END {
    if (n != marks / 2) { print "markers and cases differ" > "/dev/stderr"; exit 1 }
    print "| key | slowest case | cycles | ms at 16 MHz | peak stack |"
    print "|---|---|---:|---:|---:|"
    for (i = 1; i <= words; i++) {
        w = order[i]; k = slow[w]
        printf "| %s | %s | %d | %s | %d B |\n", w, operands[k], cycles[k], ms(cycles[k]), deep[w]
    }
    printf "\n%d cases; slowest: %s %s, %d cycles, %s ms; deepest: %s %s, %d B\n", n, operands[worst], word[worst], cycles[worst], ms(cycles[worst]), operands[deepest], word[deepest], depth[deepest]
    for (i = 1; i <= slow_cases; i++) {
        k = over[i]
        printf "over %d cycles (%s ms): %s %s, %d cycles, %s ms\n", limit, ms(limit), operands[k], word[k], cycles[k], ms(cycles[k]) > "/dev/stderr"
    }
    if (bad || slow_cases) exit 1
}
