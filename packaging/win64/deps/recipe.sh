# shellcheck shell=sh
# What every recipe of a Windows dependency does the same way: it builds, once, a library the
# Windows build links against from Debian's own source of exactly the version installed on the
# host, cross-built with MinGW-w64 (cmake/mingw-w64.cmake), and prints its install folder:
#     packaging/win64/deps/<name> [--print-only]
# A recipe (qt, libxml2) sets what is its own, then sources this file and calls win64_recipe:
#     name       the dependency's short name: its cache and seeds are the folders win64-<name>
#                and the variables LEONTIEF_WIN64_<NAME>_CACHE and LEONTIEF_WIN64_<NAME>_SEEDS
#     what       how the messages call it ("Windows Qt")
#     source     Debian's source package (qt6-base)
#     package    the installed package whose version the source must have (qt6-base-dev)
#     options    the CMake configure options
#     recipe     the recipe's number, raised whenever the way the dependency is built changes
#                other than through its options, the toolchain file or the compiler, so that
#                one built the old way is not reused
#     configured the prefix it is configured for, of no machine (/qt6-windows): it is installed
#                into the cache afterwards
#     holds      a file every finished install holds, relative to the prefix (bin/Qt6Widgets.dll)
# and the function post_install, which finishes the prefix once it is installed; it finds the
# clone in $root, the unpacked source in $work/src, the build in $work/build and the install in
# $prefix. Beside the dependency's own files the prefix then holds debian-version, the Debian
# version of the source.
#
# The dependency is kept outside the clone, in <cache>/<version>-<key>, where <cache> is
#     ${LEONTIEF_WIN64_<NAME>_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/leontief/win64-<name>}
# and <key> is drawn from the configure options, the toolchain file's statements (not its
# comments, which stand on lines of their own: correcting one builds nothing anew), the
# compiler's version and the recipe's number: one of another version, other options or another
# toolchain is built beside it, and a finished one is reused while they match. Deleting the
# folder clears the cache. Where a seed of exactly this version and key lies in
# ${LEONTIEF_WIN64_<NAME>_SEEDS:-<the clone's parent>/shared/win64-<name>}, it is unpacked
# instead of building (win64_recipe_seed).
#
# It is built as Debian builds its packages: the folders it is built in are not written into its
# files (the toolchain file maps them away), it is built at the time of its source's changelog,
# and it is configured for a prefix of no machine and installed into the cache afterwards, so two
# builds of one source give the same files.
#
# What a recipe says of its progress goes to the standard error; the standard output is the
# folder alone. With --print-only, nothing is built: the folder is printed when the dependency is
# finished, and the exit status is 1 when it is not. The build runs JOBS jobs at once, or as
# many as the machine has processors.

# The settings every recipe gives: one that lacks any fails here.
: "${name:?}" "${what:?}" "${source:?}" "${package:?}" "${options:?}" "${recipe:?}" \
    "${configured:?}" "${holds:?}"

# win64_recipe [--print-only]: the whole recipe, from the recipe's settings.
win64_recipe() {
    root=$(cd "$(dirname "$0")/../../.." && pwd)
    toolchain=$root/cmake/mingw-w64.cmake
    version=$(dpkg-query -W -f='${Version}' "$package")
    variable=LEONTIEF_WIN64_$(echo "$name" | tr '[:lower:]' '[:upper:]')
    eval "cache=\${${variable}_CACHE:-} seeds=\${${variable}_SEEDS:-}"
    cache=${cache:-${XDG_CACHE_HOME:-$HOME/.cache}/leontief/win64-$name}
    seeds=${seeds:-$(dirname "$root")/shared/win64-$name}
    key=$(win64_recipe_key)
    dir=$cache/$version-$key
    prefix=$dir/prefix
    work=$dir/work

    if [ -f "$dir/finished" ]; then
        echo "$prefix"
        return 0
    fi
    if [ "${1:-}" = --print-only ]; then
        echo "No $what $version with these options in $cache" >&2
        return 1
    fi
    if win64_recipe_seed; then
        echo "$prefix"
        return 0
    fi

    rm -rf "$dir"
    mkdir -p "$dir"
    win64_recipe_fetch
    win64_recipe_build
    post_install
    echo "$version" >"$prefix/debian-version"
    rm -rf "$work"
    touch "$dir/finished"
    echo "$prefix"
}

# The key: what the dependency is built from besides its source. The toolchain file counts by
# its statements: each line without the blanks around it, comment and blank lines left out.
win64_recipe_key() {
    compiler=$(cmake -DTOOLCHAIN="$toolchain" -P "$root/cmake/print-compiler-version.cmake" 2>&1)
    (printf '%s\n%s\n%s\n' "$options" "$compiler" "$recipe"
        sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' -e '/^#/d' -e '/^$/d' "$toolchain") |
        sha256sum | cut -c1-12
}

# A seed is a finished cache folder packed by another machine (its prefix/ and finished mark),
# named <version>-<key>.tar.xz: what a recipe builds is the same files wherever it was built, so
# a seed of exactly this version and key is what this build would give. It is unpacked beside
# the cache entry, checked, and only then renamed into place, so a damaged or partial archive
# never leaves a folder that looks finished; such a seed is reported and the dependency is built
# as without one. Fails when there is no seed to take.
win64_recipe_seed() {
    seed=$seeds/$version-$key.tar.xz
    [ -f "$seed" ] || return 1
    echo "Taking the $what from the seed $seed" >&2
    mkdir -p "$cache"
    unpacking=$cache/.$version-$key.unpacking.$$
    rm -rf "$unpacking"
    mkdir "$unpacking"
    if tar -xJf "$seed" -C "$unpacking" &&
        [ -f "$unpacking/finished" ] && [ -f "$unpacking/prefix/$holds" ] &&
        [ "$(cat "$unpacking/prefix/debian-version" 2>/dev/null)" = "$version" ]; then
        rm -rf "$dir"
        mv "$unpacking" "$dir"
        return 0
    fi
    rm -rf "$unpacking"
    echo "The seed $seed is damaged or not a finished $what $version; building it" >&2
    return 1
}

# The source, unpacked into $work/src. It comes through apt, from the source indexes of the
# archives the machine already installs from (each of its "deb" entries read as "deb-src"; a
# local mirror serves as well): apt checks the archive's signature and the files' checksums. Its
# own lists stay in the work folder, so the machine's apt configuration is left as it is. An
# archive that has no source index is reported and passed over; the source must be found in one
# of the others.
win64_recipe_fetch() {
    mkdir -p "$work/lists/partial" "$work/archives/partial" "$work/sources.list.d"
    list='' parts=''
    eval "$(apt-config shell list Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d)"
    for file in "$list" "$parts"*.list; do
        if [ -f "$file" ]; then
            sed -n 's/^[[:space:]]*deb\([[:space:]]\)/deb-src\1/p' "$file"
        fi
    done >"$work/sources.list.d/machine-src.list"
    for file in "$parts"*.sources; do
        if [ -f "$file" ]; then
            sed 's/^Types:.*/Types: deb-src/' "$file" >"$work/sources.list.d/$(basename "$file")"
        fi
    done
    apt_options="-o Dir::State::Lists=$work/lists -o Dir::Etc::SourceList=/dev/null
 -o Dir::Etc::SourceParts=$work/sources.list.d -o Dir::Cache=$work -o APT::Sandbox::User=root"
    echo "Fetching Debian's $source $version source" >&2
    # shellcheck disable=SC2086 # the options are words on purpose
    apt-get $apt_options -qq update ||
        echo "Some source indexes could not be read; looking in the others" >&2
    # shellcheck disable=SC2086
    (cd "$work" && apt-get $apt_options -qq source --download-only "$source=$version")
    # apt has checked the files against the signed index; the source's own signature needs keys
    # this machine has no reason to hold. Debian's patches are applied as its package build does.
    dpkg-source --no-check -x "$work/${source}_$version.dsc" "$work/src" >"$dir/source.log" 2>&1 ||
        { tail -20 "$dir/source.log" >&2; return 1; }
}

# Configures, builds and installs the source into $prefix. The time of the build is the
# source's, as Debian's package builds take it: what the build stamps is then the same in every
# build.
win64_recipe_build() {
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$work/src/debian/changelog" -STimestamp)
    export SOURCE_DATE_EPOCH
    echo "Configuring the $what $version ($dir)" >&2
    start=$(date +%s)
    # shellcheck disable=SC2086 # the options are words on purpose
    cmake -S "$work/src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$configured" $options \
        >"$dir/configure.log" 2>&1 || { tail -40 "$dir/configure.log" >&2; return 1; }
    echo "Building the $what (the log is $dir/build.log)" >&2
    cmake --build "$work/build" -j "${JOBS:-$(nproc)}" >"$dir/build.log" 2>&1 ||
        { tail -40 "$dir/build.log" >&2; return 1; }
    cmake --install "$work/build" --prefix "$prefix" >"$dir/install.log" 2>&1 ||
        { tail -40 "$dir/install.log" >&2; return 1; }
    took=$(($(date +%s) - start))
    echo "The $what built in $((took / 60)) min $((took % 60)) s" >&2
}
