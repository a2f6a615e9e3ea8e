#pragma once
// The annual report as one JSON object; the keys are listed in the README.

#include "cli/json.h"

namespace tavona::cli {

class Jahreslauf;

Json Jahresbericht_als_Json(const Jahreslauf& l);

} // namespace tavona::cli
