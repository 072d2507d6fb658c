// Parses a small file and says whether it was accepted: 0 when it was.
#include <iostream>

#include "parser/parser.h"

int main() {
  const php::parser::ParseResult r = php::parser::ParseWithStatus("<?php echo 'hello';", "hello.php");
  if (!r.accepted) std::cerr << r.message << "\n";
  return r.accepted ? 0 : 1;
}
