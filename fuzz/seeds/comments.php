<?php
// line comment ?> back to html <?php
# hash comment
/* block */ /** doc */ function f() {}
/* a */ $a /* b */ = /* c */ 1 /* d */;
