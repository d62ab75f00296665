#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and has lintian judge it as a
# distribution would: no error and no warning. The dependencies must hold both what
# dpkg-shlibdeps found for the program and the packages Qt loads without linking them.
set -euo pipefail
build=$1

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
debs=("$out"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack made no single .deb: ${debs[*]}"
fi
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
# The package names alone, version bounds left out, each between ", " and ",".
names=","
IFS=, read -ra entries <<<"$depends"
for entry in "${entries[@]}"; do
    entry=${entry# }
    names+=" ${entry%% (*},"
done
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins \
    fonts-liberation; do
    [[ $names == *", $package,"* ]] || fail "Depends lacks $package: $depends"
done

lintian --fail-on error,warning --info "$deb"
