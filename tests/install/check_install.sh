#!/usr/bin/env bash
# Installs the build into a fresh temporary prefix and checks what the desktop needs: the
# program, its menu entry naming that program and an icon installed in each size, and the
# AppStream description, both accepted by their validators.
set -euo pipefail
build=$1
id=org.example.leontief

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
    echo "$*" >&2
    exit 1
}

# The value of a key of the desktop entry's main group, unlocalised.
entry() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }

# The width and height of a PNG image, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }

[ -x "$prefix/bin/leontief" ] || fail "bin/leontief is missing or not executable"

desktop=$prefix/share/applications/$id.desktop
[ -f "$desktop" ] || fail "share/applications/$id.desktop is missing"
desktop-file-validate "$desktop"
[ "$(entry Name)" = "Модель Леонтьева" ] || fail "Name is '$(entry Name)'"
[ "$(entry Comment)" = "Учебная программа: модель Леонтьева многоотраслевой экономики" ] ||
    fail "Comment is '$(entry Comment)'"
[ "$(entry Categories)" = "Education;Science;" ] || fail "Categories is '$(entry Categories)'"
[ -x "$prefix/bin/$(entry Exec)" ] || fail "Exec '$(entry Exec)' is not the installed program"

icon=$(entry Icon)
for size in 16 32 48 64 96 128; do
    file=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$file" ] || fail "no $icon.png in the ${size}x${size} icons"
    [ "$(png_size "$file")" = "${size}x${size}" ] ||
        fail "the ${size}x${size} icon measures $(png_size "$file")"
done

metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "share/metainfo/$id.metainfo.xml is missing"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
appstreamcli validate --no-net "$metainfo"

echo "installed and valid"
