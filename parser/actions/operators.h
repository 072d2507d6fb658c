#pragma once
// Helpers of the grammar actions of this area (empty until needed).
#include "parser/grammar_support.h"
