// The real conversions against the C library and the C++ character conversions.
//
// Every contender handles the same texts (reading) or the same values (writing) in one
// iteration, so the times compare directly; the run ends with a table of CPU time ratios
// taken from the medians of the repetitions. A ratio above 1 means the program's conversion is
// the slower one.
//
// With --compare=N it times nothing and instead compares RealToText with the reference the
// tests use, on N random values drawn as the tests draw theirs and on every power of ten
// with its neighbours, under both separators: a longer run of the same check.
#include "model/number_text.h"

#include "real_to_text_reference.h"
#include "real_to_text_samples.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

// Short and long, plain and scientific, negative, tiny and huge; all within the double
// range so that every contender reads all of them.
const std::vector<std::string> kTexts = {
    "0.25",
    "7",
    "-1.5e-3",
    "1234.5",
    "100",
    "0.333333333333333",
    "-2.5",
    "123456789012345678",
    "0.000123456789012345678",
    "2.5E-5",
    "-9.95E-265",
    "1E300",
    "1.7976931348623157E308",
    "4.94065645841247E-324",
    "3.14159265358979",
    "-98765.4321",
};

std::vector<double> Values() {
    std::vector<double> values;
    for (const std::string &text : kTexts) {
        values.push_back(std::strtod(text.c_str(), nullptr));
    }
    return values;
}

void RealFromText(benchmark::State &state) {
    for (auto _ : state) {
        for (const std::string &text : kTexts) {
            benchmark::DoNotOptimize(model::RealFromText(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}

void Strtold(benchmark::State &state) {
    for (auto _ : state) {
        for (const std::string &text : kTexts) {
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}

void FromCharsDouble(benchmark::State &state) {
    for (auto _ : state) {
        for (const std::string &text : kTexts) {
            double value = 0;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
            if (result.ec != std::errc()) {
                state.SkipWithError(("from_chars refused " + text).c_str());
                return;
            }
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}

void RealToText(benchmark::State &state) {
    const std::vector<double> values = Values();
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(model::RealToText(value));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void SnprintfLg(benchmark::State &state) {
    const std::vector<double> values = Values();
    char buffer[64];
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(
                std::snprintf(buffer, sizeof buffer, "%.15Lg", static_cast<long double>(value)));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void ToCharsDouble(benchmark::State &state) {
    const std::vector<double> values = Values();
    char buffer[64];
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, value,
                                                   std::chars_format::general, 15));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

constexpr int kRepetitions = 5;

BENCHMARK(RealFromText)->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK(Strtold)->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK(FromCharsDouble)->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK(RealToText)->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK(SnprintfLg)->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK(ToCharsDouble)->Repetitions(kRepetitions)->ReportAggregatesOnly();

// A run that gave no time: one that failed, or from Google Benchmark 1.8 on one that was
// skipped, which took the place of the failure's flag (Debian 12 has 1.7, Debian 13 1.9).
template <typename BenchmarkRun> bool GaveNoTime(const BenchmarkRun &run) {
    if constexpr (requires { run.skipped; }) {
        return run.skipped != decltype(run.skipped){};
    } else {
        return run.error_occurred;
    }
}

// The console output as usual (coloured only on a terminal), keeping the median CPU time of
// each benchmark for the ratios: on a shared machine CPU time is the steadier figure.
class MedianReporter : public benchmark::ConsoleReporter {
  public:
    MedianReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_None) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
                !GaveNoTime(run)) {
                medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> medians;
};

void PrintRatio(const MedianReporter &reporter, const std::string &ours, const std::string &theirs,
                std::optional<double> goal = std::nullopt) {
    const auto a = reporter.medians.find(ours);
    const auto b = reporter.medians.find(theirs);
    if (a == reporter.medians.end() || b == reporter.medians.end()) {
        return; // filtered out or failed
    }
    const double ratio = a->second / b->second;
    std::printf("%-14s / %-16s %6.2f", ours.c_str(), theirs.c_str(), ratio);
    if (goal) {
        std::printf("  goal %.2f %s", *goal, ratio <= *goal ? "met" : "missed");
    }
    std::printf("\n");
}

// Prints the seed, each value whose texts differ (the first hundred) and a summary; true when
// every text agreed.
bool CompareWithReference(long long count) {
    const std::uint64_t seed = reference::SeedOfThisRun();
    std::printf("REAL_TO_TEXT_SEED=%llu\n", static_cast<unsigned long long>(seed));
    long long values = 0;
    long long differences = 0;
    const auto check = [&](long double value) {
        ++values;
        for (const char separator : {'.', ','}) {
            const std::string fast = model::RealToText(value, {separator});
            const std::string slow = reference::RealToText(value, {separator});
            if (fast != slow && ++differences <= 100) {
                std::printf("%s '%c': \"%s\", the reference \"%s\"\n",
                            reference::Bits(value).c_str(), separator, fast.c_str(), slow.c_str());
            }
        }
    };
    reference::RealToTextSamples samples(seed);
    for (long long i = 0; i < count; ++i) {
        check(samples.Next());
    }
    for (const long double value : reference::PowersOfTenAndNeighbours()) {
        check(value);
    }
    std::printf("%lld values, %lld texts differ\n", values, differences);
    return differences == 0;
}

} // namespace

int main(int argc, char **argv) {
    constexpr std::string_view kCompare = "--compare=";
    if (argc == 2 && std::string_view(argv[1]).starts_with(kCompare)) {
        return CompareWithReference(std::atoll(argv[1] + kCompare.size())) ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nCPU time ratios of the medians (below 1: the program's conversion is faster)\n");
    PrintRatio(reporter, "RealFromText", "Strtold", 1.0);
    PrintRatio(reporter, "RealFromText", "FromCharsDouble");
    PrintRatio(reporter, "RealToText", "SnprintfLg", 0.3);
    PrintRatio(reporter, "RealToText", "ToCharsDouble", 1.5);
    return 0;
}
