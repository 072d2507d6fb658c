<html><?php if ($a): ?>
  <b><?= $x ?></b>
<?php endif ?>
<? echo 1; ?>
</html>
