#pragma once
// Everything the grammar's actions see: the shared support and the helpers of
// each grammar area.
#include "parser/grammar_support.h"
#include "parser/actions/functions_classes.h"
#include "parser/actions/names_top_level.h"
#include "parser/actions/operators.h"
#include "parser/actions/statements.h"
#include "parser/actions/variables_scalars.h"
