# Turns the benchmark firmware's run into a Markdown table of counts per call. Input files:
#   1. the firmware's output, one line "name count stack" per section;
#   2. the simulator's marks, one line "mark N" per bench_mark call (the running cycle or
#      instruction count), opening and closing marks alternating in section order;
#   3. one line "total N", the count of a whole constcheck run.
# Each row is the section's count divided by its calls, less the cost of one empty call (the
# section "call") where the section makes more than one call. unit names the count's
# column; with hz set, a column of microseconds at that clock follows, and with stack set,
# the section's peak stack in bytes.
#   awk -v unit=cycles [-v hz=16000000] [-v stack=1] -f table.awk sections marks total
FNR == 1 { file++ }
file == 1 {
    depth[NR] = $NF; calls[NR] = $(NF - 1); $NF = ""; $(NF - 1) = ""; sub(/ +$/, "")
    name[NR] = $0; sections = NR; next
}
file == 2 && $1 == "mark" { marks++; if (marks % 2) open = $2; else counts[marks / 2] = $2 - open; next }
file == 3 && $1 == "total" { total = $2 }
function row(label, c, d, us) {
    printf "| %s | %d |", label, c
    if (hz) {
        us = c / hz * 1e6
        printf " " (us < 1000 ? "%.1f" : "%.0f") " |", us
    }
    if (stack) printf " %s |", d
    printf "\n"
}
END {
    if (length(counts) != sections) { print "markers and sections differ" > "/dev/stderr"; exit 1 }
    call = counts[2] / calls[2]
    printf "| operation | %s |", unit
    if (hz) printf " us at %d MHz |", hz / 1e6
    if (stack) printf " peak stack (B) |"
    printf "\n|---|---:|" (hz ? "---:|" : "") (stack ? "---:|" : "") "\n"
    for (k = 1; k <= sections; k++) {
        if (name[k] == "call") continue
        row(name[k], counts[k] / calls[k] - (calls[k] > 1 ? call : 0), depth[k])
    }
    row("whole report", total, "")
}
