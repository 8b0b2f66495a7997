set title "log10, 10^x, ln(1 + x), e^x - 1: error in ulps against the correctly rounded value (MPFR, 256 bits)"
set xlabel "|x|, log scale"
set logscale x
set format x "1e%L"
set yrange [0.3:10]
set key at graph 0.02, graph 0.85 left
set style line 5 pt 7 ps 0.3 lc rgb "#a02ca02c"
set style line 6 pt 7 ps 0.3 lc rgb "#a09467bd"
plot data."/log10.dat" using ($3):(zero($4)) ls 1 title "log10", \
     data."/exp10.dat" using ($3):(zero($4)) ls 2 title "exp10", \
     data."/ln1p.dat" using ($3):(zero($4)) ls 5 title "ln1p", \
     data."/expm1.dat" using ($3):(zero($4)) ls 6 title "expm1", \
     2 ls 3 title "test bound: 2"
