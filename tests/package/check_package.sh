#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and has lintian judge it as a
# distribution would: no error and no warning (packaging/linux/lint-deb, as make package). The
# dependencies must hold both what dpkg-shlibdeps found for the program and the packages Qt
# loads without linking them.
set -euo pipefail
build=$1
packaging=$(cd "$(dirname "$0")/../../packaging" && pwd)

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

# The package that holds a library the program links, asked of dpkg: the names differ between
# releases (Debian 13's 64-bit time transition renamed libqt6core6 libqt6core6t64, and kept the
# other Qt libraries' names).
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
owner() {
    local owners
    owners=$(dpkg-query -S "*/$multiarch/$1" | grep -v '^diversion by' |
        sed 's/: \/.*//; s/:[^,]*//g; s/, /\n/g' | sort -u)
    if [ -z "$owners" ] || [ "$(wc -l <<<"$owners")" -ne 1 ]; then
        fail "not one package holds $1: ${owners:-none}"
    fi
    echo "$owners"
}

packages=(qt6-qpa-plugins fonts-liberation fonts-dejavu-core)
for library in libc.so.6 libstdc++.so.6 libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6; do
    owned=$(owner "$library")
    packages+=("$owned")
done
for package in "${packages[@]}"; do
    [[ $names == *", $package,"* ]] || fail "Depends lacks $package: $depends"
done

"$packaging/linux/lint-deb" "$deb"
