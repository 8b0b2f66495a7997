set title "y^x and the x-th root of y: error in ulps against the correctly rounded value (MPFR, 256 bits)"
set xlabel "|ln result| = |x ln y| (pow), |ln y / x| (root), log scale"
set logscale x
set format x "1e%L"
set yrange [0.3:10]
set key at graph 0.02, graph 0.85 left
plot data."/pow.dat" using ($3):(zero($4)) ls 1 title "pow", \
     data."/root.dat" using ($3):(zero($4)) ls 2 title "root", \
     2 ls 3 title "test bound: 2"
