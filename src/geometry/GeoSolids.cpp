#include "geometry/GeoCaseKit.h"

namespace geo::kit {

const std::vector<CaseEntry> &SolidCases()
{
    static const std::vector<CaseEntry> cases = {};
    return cases;
}

} // namespace geo::kit
