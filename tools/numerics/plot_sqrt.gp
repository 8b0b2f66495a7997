set title "sqrt x = exp(ln(x) / 2): error in ulps against the correctly rounded value (MPFR, 256 bits)"
set xlabel "|e|, the binary exponent of x, log scale (e = 0 drawn at 0.5)"
set logscale x
set format x "%g"
set xtics add ("0" 0.5)
set xrange [0.4:5e4]
set yrange [0.3:1e5]
eval mark(16)
eval mark(256)
eval mark(4096)
set label "|e| < 16" at 2.5, graph 0.96 center
set label "16 to 255" at 64, graph 0.96 center
set label "256 to 4095" at 1024, graph 0.96 center
set label ">= 4096" at 12000, graph 0.96 center
set key at graph 0.02, graph 0.9
plot data."/sqrt.dat" using (only($2 == 1, $3 == 0 ? 0.5 : $3)):(zero($4)) ls 1 title "x < 1 (e < 0)", \
     data."/sqrt.dat" using (only($2 == 0, $3 == 0 ? 0.5 : $3)):(zero($4)) ls 2 title "x >= 1 (e >= 0)", \
     14 + 1.25 * (x < 1 ? 0 : x) ls 3 title "test bound: 14 + 1.25 |e|"
