set title "Gamma and ln |Gamma|: |result - exact| / ulp(result) against MPFR at 256 bits"
set xlabel "|x|, log scale (beyond 1e5, ln Gamma of huge x, drawn at 1e5)"
set xrange [1e-25:2e5]
set logscale x
set format x "1e%L"
eval fraction_axis
set style line 5 pt 7 ps 0.3 lc rgb "#a02ca02c"
clip(x) = x > 1e5 ? 1e5 : x
plot data."/gamma.dat" every thin using (only($2 == 0, $3)):5 ls 2 title "Gamma, x > 0", \
     data."/gamma.dat" every thin using (only($2 == 1, $3)):5 ls 1 title "Gamma, x < 0", \
     data."/lngamma.dat" every thin using (clip($3)):5 ls 5 title "ln |Gamma|, x > 0", \
     data."/gamma.dat" using 3:(above($5)) ls 8 title "misrounded", \
     data."/lngamma.dat" using (clip($3)):(above($5)) ls 8 notitle, \
     0.5 ls 3 title "half an ulp"
