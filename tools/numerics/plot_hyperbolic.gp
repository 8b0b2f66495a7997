set title "sinh, cosh, tanh, arsinh, arcosh, artanh: error in ulps against the correctly rounded value (MPFR, 256 bits)"
set xlabel "binary exponent of x (|x| from 2^-80; beyond 2^16, tanh saturated and arsinh and arcosh of huge x, drawn at 16)"
set xrange [-82:17]
set yrange [0.3:10]
eval mark(-20)
eval mark(0)
set key at graph 0.02, graph 0.96 left
clip(x) = x > 16 ? 16 : x
set style line 5 pt 7 ps 0.3 lc rgb "#a02ca02c"
set style line 6 pt 7 ps 0.3 lc rgb "#a09467bd"
set style line 7 pt 7 ps 0.3 lc rgb "#a08c564b"
set style line 8 pt 7 ps 0.3 lc rgb "#a0e377c2"
plot data."/sinh.dat" using (clip($3)):(zero($4)) ls 1 title "sinh", \
     data."/cosh.dat" using (clip($3)):(zero($4)) ls 2 title "cosh", \
     data."/tanh.dat" using (clip($3)):(zero($4)) ls 5 title "tanh", \
     data."/arsinh.dat" using (clip($3)):(zero($4)) ls 6 title "arsinh", \
     data."/arcosh.dat" using (clip($3)):(zero($4)) ls 7 title "arcosh", \
     data."/artanh.dat" using (clip($3)):(zero($4)) ls 8 title "artanh", \
     3 ls 3 title "test bound: 3"
