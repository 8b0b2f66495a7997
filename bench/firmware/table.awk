# Turns the benchmark firmware's run into a Markdown table of counts per call. Input files:
#   1. the firmware's output, one line "name count" per section;
#   2. the simulator's marks, one line "mark N" per bench_mark call (the running cycle or
#      instruction count), opening and closing marks alternating in section order;
#   3. one line "total N", the count of a whole constcheck run.
# Each row is the section's count divided by its calls, less the cost of one empty call (the
# section "call") where the section makes more than one call. unit names the count's
# column; with hz set, a column of microseconds at that clock follows.
#   awk -v unit=cycles [-v hz=16000000] -f table.awk sections marks total
FNR == 1 { file++ }
file == 1 { calls[NR] = $NF; $NF = ""; sub(/ $/, ""); name[NR] = $0; sections = NR; next }
file == 2 && $1 == "mark" { marks++; if (marks % 2) open = $2; else counts[marks / 2] = $2 - open; next }
file == 3 && $1 == "total" { total = $2 }
function row(label, c, us) {
    if (!hz) { printf "| %s | %d |\n", label, c; return }
    us = c / hz * 1e6
    printf "| %s | %d | " (us < 1000 ? "%.1f" : "%.0f") " |\n", label, c, us
}
END {
    if (length(counts) != sections) { print "markers and sections differ" > "/dev/stderr"; exit 1 }
    call = counts[2] / calls[2]
    if (hz) {
        printf "| operation | %s | us at %d MHz |\n|---|---:|---:|\n", unit, hz / 1e6
    } else {
        printf "| operation | %s |\n|---|---:|\n", unit
    }
    for (k = 1; k <= sections; k++) {
        if (name[k] == "call") continue
        row(name[k], counts[k] / calls[k] - (calls[k] > 1 ? call : 0))
    }
    row("whole report", total)
}
