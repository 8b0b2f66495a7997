set title "exp x: error in ulps against the correctly rounded value (MPFR, 256 bits)"
set xlabel "|x|, log scale   (k = x / ln 2 toward zero; below |x| = 1e-3 the errors stay as at 1e-3)"
set logscale x
set format x "1e%L"
set xrange [1e-3:4e4]
set yrange [0.3:1e6]
eval mark(log(2))
eval mark(16 * log(2))
eval mark(256 * log(2))
eval mark(4096 * log(2))
set label "k = 0" at 0.03, graph 0.96 center
set label "|k| < 16" at 2.8, graph 0.96 center
set label "16 to 255" at 45, graph 0.96 center
set label "256 to 4095" at 700, graph 0.96 center
set label ">= 4096" at 8500, graph 0.96 center
set key at graph 0.02, graph 0.85 left
plot data."/exp.dat" using (only($2 == 1, $3)):(zero($4)) ls 1 title "x < 0", \
     data."/exp.dat" using (only($2 == 0, $3)):(zero($4)) ls 2 title "x > 0", \
     10 + 2 * floor(x / log(2)) ls 3 title "test bound: 10 + 2|k|"
