#!/usr/bin/env python3
"""Prints the power-of-ten factors of model/power_of_ten.h: for each power, the 80-bit
extended value nearest to the exact power of ten (64-bit significand, ties to even), written
as a hexadecimal floating literal so the compiler takes it bit for bit."""


def nearest_extended(power):
    exact = 10**power
    shift = exact.bit_length() - 64
    if shift <= 0:
        return exact << -shift, shift
    significand, rest = divmod(exact, 1 << shift)
    half = 1 << (shift - 1)
    if rest > half or (rest == half and significand & 1):
        significand += 1
        if significand == 1 << 64:
            significand >>= 1
            shift += 1
    return significand, shift


def literal(power):
    significand, shift = nearest_extended(power)
    return f"0x{significand:016X}p{shift:+d}L"


def table(name, powers):
    print(f"inline constexpr long double {name}[] = {{")
    for p in powers:
        print(f"    {literal(p)}, // 1e{p}")
    print("};")


if __name__ == "__main__":
    table("kSmallPowers", range(0, 32))
    table("kMediumPowers", [32 * j for j in range(0, 16)])
    table("kLargePowers", [512 * j for j in range(0, 10)])
