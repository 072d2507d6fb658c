<?php
$a = 'single \' quoted';
$b = "double $a and {$a->b[0]} and ${c} and ${d[1]} and $e[f] and $g->h \x41\u{1F600}\n";
$c = `ls $dir -l {$x}`;
$d = <<<EOT
heredoc $a {$b} ${c}
  EOT line
EOT;
$e = <<<'EOT'
nowdoc $a
EOT;
$f = <<<"EOT"
EOT;
$g = "$a[0x1] $a[-1] $a[$b]";
