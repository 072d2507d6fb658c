<?php
/** Doc */
abstract class A extends B implements C, D {
  use T1, T2 { T1::f insteadof T2; T2::f as protected g; }
  const X = 1;
  public static $p = [], $q;
  var $v;
  /** m */
  final public function &m(?int $a = null, string ...$rest): ?self { return $this->p; }
  abstract protected function n(): void;
}
interface I extends J, K { public function f(); }
trait T { private $x; }
final class F {}
$o = new class($a) extends A { };
$c = function ($x) use (&$y, $z): int { return static::$s; };
echo A::class, A::X, A::$p, $o->m()->n;
