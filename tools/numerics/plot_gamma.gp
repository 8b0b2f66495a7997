set title "Gamma and ln |Gamma|: error in ulps against the correctly rounded value (MPFR, 256 bits)"
set xlabel "|x|, log scale (beyond 1e5, ln Gamma of huge x, drawn at 1e5)"
set xrange [1e-25:2e5]
set logscale x
set format x "1e%L"
set yrange [0.3:1e16]
set key at graph 0.02, graph 0.96 left
set label "ln Gamma next to its zeros at 1 and 2: the result is tiny, and the test\nbounds the absolute error there (2^-70), not the ulps" at graph 0.3, graph 0.55 left
set style line 5 pt 7 ps 0.3 lc rgb "#a02ca02c"
clip(x) = x > 1e5 ? 1e5 : x
plot data."/gamma.dat" using (only($2 == 0, $3)):(zero($4)) ls 2 title "Gamma, x > 0", \
     data."/gamma.dat" using (only($2 == 1, $3)):(zero($4)) ls 1 title "Gamma, x < 0", \
     data."/lngamma.dat" using (clip($3)):(zero($4)) ls 5 title "ln |Gamma|, x > 0", \
     4 ls 3 title "test bound: 4 (ln Gamma next to 1 and 2: 2^-70 absolute)"
