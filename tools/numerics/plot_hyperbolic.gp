set multiplot layout 2, 3 title "Hyperbolic functions: error in ulps against the correctly rounded value (MPFR, 256 bits); line: test bound 3; errors of 1 ulp or more drawn larger"
set xlabel "binary exponent of x (above 16 at 16)"
set ylabel "ulps (0 at 0.5)"
set xrange [-82:17]
set yrange [0.3:10]
unset key
clip(x) = x > 16 ? 16 : x
eval mark(0)
set title "sinh: tiny to the overflow edge"
plot data."/sinh.dat" using (clip($3)):(zero($4)) ls 1, data."/sinh.dat" using (clip($3)):(only($4 > 0, $4)) pt 7 ps 0.9 lc rgb "#202020", 3 ls 3
set title "cosh: to the overflow edge"
plot data."/cosh.dat" using (clip($3)):(zero($4)) ls 2, data."/cosh.dat" using (clip($3)):(only($4 > 0, $4)) pt 7 ps 0.9 lc rgb "#202020", 3 ls 3
set title "tanh: tiny to saturated"
plot data."/tanh.dat" using (clip($3)):(zero($4)) pt 7 ps 0.3 lc rgb "#a02ca02c", data."/tanh.dat" using (clip($3)):(only($4 > 0, $4)) pt 7 ps 0.9 lc rgb "#202020", 3 ls 3
set title "arsinh: tiny to huge"
plot data."/arsinh.dat" using (clip($3)):(zero($4)) pt 7 ps 0.3 lc rgb "#a09467bd", data."/arsinh.dat" using (clip($3)):(only($4 > 0, $4)) pt 7 ps 0.9 lc rgb "#202020", 3 ls 3
set title "arcosh: next to 1 (at 0) to huge"
plot data."/arcosh.dat" using (clip($3)):(zero($4)) pt 7 ps 0.3 lc rgb "#a08c564b", data."/arcosh.dat" using (clip($3)):(only($4 > 0, $4)) pt 7 ps 0.9 lc rgb "#202020", 3 ls 3
set title "artanh: tiny to next to 1 (at -1)"
plot data."/artanh.dat" using (clip($3)):(zero($4)) pt 7 ps 0.3 lc rgb "#a0e377c2", data."/artanh.dat" using (clip($3)):(only($4 > 0, $4)) pt 7 ps 0.9 lc rgb "#202020", 3 ls 3
unset multiplot
