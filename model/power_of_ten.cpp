#include "model/power_of_ten.h"

namespace model {

long double ScaleByPowerOfTen(long double x, long long k) {
    const long long m = k < 0 ? -k : k;
    if (k < 0 && m >= 5120) {
        return 0.0L;
    }
    // Smallest factor first, each product or quotient rounded to extended. A factor of 10^0
    // is exact and changes nothing, so it is skipped: most scalings need only one or two of
    // the three, and k = 0 none.
    const long long indices[] = {m % 32, (m / 32) % 16, m / 512};
    const long double *const tables[] = {kSmallPowers, kMediumPowers, kLargePowers};
    for (int t = 0; t < 3; ++t) {
        if (indices[t] != 0) {
            const long double factor = tables[t][indices[t]];
            x = k > 0 ? x * factor : x / factor;
        }
    }
    return x;
}

} // namespace model
