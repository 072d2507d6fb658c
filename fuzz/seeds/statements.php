<?php
namespace App\Models;
use Foo\Bar as Baz;
use function strlen;
use Group\{A, B as C};
const X = 1, Y = "two";
if ($a) { echo 1; } elseif ($b) echo 2; else { echo 3; }
if ($a): echo 1; elseif ($b): echo 2; else: echo 3; endif;
while ($i--) { continue; } do { break 1; } while (0);
for ($i = 0, $j = 1; $i < 10; $i++): endfor;
foreach ($list as $k => &$v) { unset($v); }
foreach ($list as [$a, list($b)]): endforeach;
switch ($x) { case 1; case 2: echo 1; break; default: }
switch ($x): endswitch;
try { throw new E(); } catch (A | B $e) { } finally { }
declare(strict_types=1);
goto end; end:
global $g; static $s = 1, $t;
echo 1, 2; print 3;
__halt_compiler(); data
