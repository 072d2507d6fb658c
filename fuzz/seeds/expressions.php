<?php
$a = 1 + 2 * 3 ** 4 - -5 / 6 % 7 . "x" << 1 >> 2;
$b = $a <=> $b ?? $c ?: $d ? $e : $f;
$c = !$a && $b || $c and $d or $e xor $f;
$d = $a & $b | $c ^ ~$d;
$a += 1; $a -= 1; $a *= 2; $a /= 2; $a .= "s"; $a %= 3; $a **= 2;
$a &= 1; $a |= 1; $a ^= 1; $a <<= 1; $a >>= 1; $a = &$b;
$e = (int) (bool) (float) (string) (array) (object) (unset) $x;
$f = @$g instanceof H;
$g = isset($a, $b[1]) && empty($c);
list($a, , $b) = [$c, 'k' => &$d];
[$a, [$b]] = array(1, 2,);
$h = clone $i; $j = include 'x.php'; require_once __DIR__ . '/y.php';
eval('1;'); exit(1); die;
$k = yield; $l = yield $a => $b; $m = yield from gen();
$n = 0x1F + 0b11 + 017 + 1.5e3 + .5 + 9223372036854775808;
$$a = ${'b'}; $a->{'c'}; $a::$b; $a::c(); $a->b(...$args);
echo __LINE__, __FILE__, __CLASS__, __FUNCTION__, __METHOD__, __NAMESPACE__;
