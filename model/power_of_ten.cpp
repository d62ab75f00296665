#include "model/power_of_ten.h"

namespace model {

long double ScaleByPowerOfTen(long double x, long long k) {
    if (k == 0) {
        return x;
    }
    const long long m = k < 0 ? -k : k;
    if (k < 0 && m >= 5120) {
        return 0.0L;
    }
    // Smallest factor first, each product or quotient rounded to extended; a factor of
    // 10^0 is exact and changes nothing.
    const long double factors[] = {kSmallPowers[m % 32], kMediumPowers[(m / 32) % 16],
                                   kLargePowers[m / 512]};
    for (const long double factor : factors) {
        x = k > 0 ? x * factor : x / factor;
    }
    return x;
}

} // namespace model
