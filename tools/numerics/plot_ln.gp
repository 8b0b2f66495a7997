set title "ln x: error in ulps against the correctly rounded value (MPFR, 256 bits)"
set xlabel "|ln x|, log scale   (arguments below 1: red, above 1: blue)"
set logscale x
set format x "1e%L"
set xrange [1e-20:4e4]
set yrange [0.3:1e22]
eval mark(2**-8)
eval mark(64 * log(2))
set label "near 1: 1 - 2^-8 < x < 1 + 2^-8" at 1e-11, graph 0.96 center
set label "below / above 1" at 0.3, graph 0.96 center
set label "tiny / huge" at 700, graph 0.96 center
set label "2^-64 <= x < 2^64" at 0.3, graph 0.92 center
set label "|e| >= 64" at 700, graph 0.92 center
set key at graph 0.98, graph 0.6 right
plot data."/ln.dat" using (only($2 == 0, $3)):(zero($4)) ls 1 title "x < 1", \
     data."/ln.dat" using (only($2 == 1, $3)):(zero($4)) ls 2 title "x > 1", \
     6 + 1 / x ls 3 title "test bound below 1: 6 + 1/|ln x|", \
     10 ls 4 title "test bound at and above 1: 10"
