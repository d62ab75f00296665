#!/bin/sh
# The Windows Installer package under Wine, as an ordinary user installs it for himself, on the
# X server of the caller (xvfb-run): win64_msi.sh <build folder> [screenshot.png], for the
# package CPack made there.
#
# In a Wine prefix of its own, made afresh: msiexec /i installs the package quietly; the
# package's files are in the user's own programs folder; its shortcut is in its Shortcut table and
# in the user's Start menu; the list of installed programs has its entry; the program started
# from the shortcut shows «Отрасли экономики» (the screenshot, if asked for, is taken then);
# msiexec /x removes it, and nothing of it is left in the prefix, files or registry. Each step
# prints what it found. The prefix's fonts play no part.
set -eu
prompt="Отрасли экономики"
[ "$#" -ge 1 ] || { echo "usage: win64_msi.sh <build folder> [screenshot.png]" >&2; exit 2; }
build=$(cd "$1" && pwd)
msi=$(ls "$build"/leontief-*-win64.msi)
screenshot=${2:-}
# The Wine the build found.
wine='' wineserver=''
# shellcheck source=/dev/null # written by the build
. "$build/win64-build.env"

work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
# No desktop entries in the caller's home for the shortcut; no offer to install Mono or Gecko.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
unset WINEPATH
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT

failures=0
# dash's echo reads backslashes as escapes, and Windows paths are full of them.
say() { printf '%s\n' "$*"; }
pass() { say "PASS: $*"; }
fail() {
    say "FAIL: $*"
    failures=$((failures + 1))
}
# One table of the package, without its three heading lines, in UTF-8.
table() { LC_ALL=C.UTF-8 msiinfo export "$msi" "$1" | tr -d '\r' | tail -n +4; }
property() { table Property | awk -F '\t' -v name="$1" '$1 == name { print $2 }'; }
# A Windows folder of the prefix's user (LOCALAPPDATA, APPDATA), as Windows names it and as a
# path of this machine.
user_folder_w() { "$wine" cmd /c echo "%$1%" | tr -d '\r'; }
user_folder() { "$wine" winepath -u "$(user_folder_w "$1")" 2>/dev/null; }
# Every file and folder of the prefix, and every registry key.
snapshot() {
    "$wineserver" -w
    (cd "$WINEPREFIX" && find . | LC_ALL=C sort) >"$work/$1.files"
    sed -n 's/^\(\[.*\]\) [0-9]*$/\1/p' "$WINEPREFIX"/*.reg | LC_ALL=C sort >"$work/$1.keys"
}
# The values of one registry key, as reg exports them (UTF-16), in UTF-8.
reg_values() {
    rm -f "$work/key.reg"
    "$wine" reg export "$1" "$(winepath_w "$work/key.reg")" /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r'
}
winepath_w() { "$wine" winepath -w "$1" 2>/dev/null; }
# msiexec with the option given (/i installs, /x removes) on the package, with no window; it
# must exit 0.
msiexec_quietly() {
    status=0
    "$wine" msiexec "$1" "$(winepath_w "$msi")" /qn </dev/null >/dev/null 2>&1 || status=$?
    if [ "$status" -eq 0 ]; then
        pass "msiexec $1 … /qn exited 0"
    else
        fail "msiexec $1 … /qn exited $status"
    fi
}

product_name=$(property ProductName)
product_code=$(property ProductCode)
echo "Package: $msi"
echo "  $product_name $(property ProductVersion), $(property Manufacturer)," \
    "product code $product_code"
say "  summary: $(LC_ALL=C.UTF-8 msiinfo suminfo "$msi" | grep '^Source:')" \
    "(word count; 8 = no elevation needed)"

"$wine" wineboot --init </dev/null >/dev/null 2>&1
snapshot before

msiexec_quietly /i
snapshot installed

# The program's folder: INSTALLDIR, under the user's own programs folder.
dir_name=$(table Directory | awk -F '\t' '$1 == "INSTALLDIR" { print $3 }')
programs=$(user_folder LOCALAPPDATA)/Programs/$dir_name
echo "Installed into $programs:"
missing=0
table File | cut -f 3 >"$work/names"
while IFS= read -r name; do
    found=$(find "$programs" -type f -name "$name" 2>/dev/null | head -n 1)
    if [ -n "$found" ]; then
        echo "  ${found#"$programs"/}"
    else
        echo "  missing: $name"
        missing=$((missing + 1))
    fi
done <"$work/names"
if [ "$missing" -eq 0 ] && [ -d "$programs" ]; then
    pass "every file of the package is in the user's programs folder"
else
    fail "$missing files of the package are not in $programs"
fi
echo "Everything the installation added to the prefix:"
comm -13 "$work/before.files" "$work/installed.files" | sed 's/^\./  /'

# The shortcut: the package's row, then the file Wine made of it.
shortcut_row=$(table Shortcut | head -n 1)
shortcut_name=$(say "$shortcut_row" | cut -f 3)
say "Shortcut table: folder $(say "$shortcut_row" | cut -f 2), name «$shortcut_name»," \
    "target $(say "$shortcut_row" | cut -f 5), icon $(say "$shortcut_row" | cut -f 9)"
if [ "$shortcut_name" = "$product_name" ]; then
    pass "the package's shortcut is named «$product_name»"
else
    fail "the package's shortcut is named «$shortcut_name», not «$product_name»"
fi
link="$(user_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/$shortcut_name.lnk"
program_w="$(user_folder_w LOCALAPPDATA)\\Programs\\$dir_name\\leontief.exe"
if [ -f "$link" ] && strings -a "$link" | grep -qxF "$program_w"; then
    menu_w="$(user_folder_w APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
    pass "the Start menu has $menu_w\\$shortcut_name.lnk, pointing at $program_w"
else
    fail "no shortcut at $link pointing at the installed program"
fi

# The entry in the list of installed programs.
entry=
for root in HKCU HKLM; do
    key="$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product_code"
    if values=$(reg_values "$key"); then
        entry=$key
        break
    fi
done
if [ -n "$entry" ]; then
    say "Installed programs: $entry"
    say "$values" | grep -E '^"(DisplayName|DisplayVersion|Publisher)"=' |
        sed 's/^/  /'
    if say "$values" | grep -qxF "\"DisplayName\"=\"$product_name\"" &&
        say "$values" | grep -qxF "\"Publisher\"=\"$(property Manufacturer)\"" &&
        say "$values" | grep -qxF "\"DisplayVersion\"=\"$(property ProductVersion)\""; then
        pass "the entry has the name, the publisher and the version"
    else
        fail "the entry lacks the name, the publisher or the version"
    fi
else
    fail "no entry $product_code in the list of installed programs"
fi
# Windows' list takes the icon of an installed package from the ProductIcon of its product key.
icon=$(reg_values 'HKCU\Software\Microsoft\Installer\Products' |
    sed -n 's/^"ProductIcon"="\(.*\)"$/\1/p' | sed 's/\\\\/\\/g' | head -n 1)
if [ -n "$icon" ] && [ -f "$("$wine" winepath -u "$icon" 2>/dev/null)" ]; then
    pass "the product's icon is $icon"
else
    fail "the product has no icon file (ProductIcon: «$icon»)"
fi

# The program, started from the shortcut, as the user would from the Start menu.
"$wine" start /unix "$link" </dev/null >/dev/null 2>&1 &
tries=0
until xwininfo -root -tree | grep -q "\"$prompt\": (\"leontief.exe\""; do
    tries=$((tries + 1))
    if [ "$tries" -gt 600 ]; then break; fi
    sleep 0.1
done
if [ "$tries" -le 600 ]; then
    pass "the program started from the shortcut shows «$prompt»"
    if [ -n "$screenshot" ]; then
        import -window root "$screenshot" && echo "Screenshot: $screenshot"
    fi
else
    fail "the program started from the shortcut showed no «$prompt»"
fi
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w

msiexec_quietly /x
snapshot removed

# What the uninstallation left: Windows Installer's own empty folders and keys may stay, as they
# do on Windows; no file, and nothing that names the product (its code, by which it registers
# its components and itself).
left_files=$(comm -13 "$work/before.files" "$work/removed.files")
left_keys=$(comm -13 "$work/before.keys" "$work/removed.keys")
echo "Left in the prefix after the uninstallation:"
say "${left_files:-no file or folder}" | sed -e 's|^\.||' -e 's|^|  |'
say "${left_keys:-no registry key}" | sed -e 's|\\\\|\\|g' -e 's|^|  |'
of_it=0
say "$left_files" >"$work/left"
while IFS= read -r path; do
    [ -n "$path" ] || continue
    if [ ! -d "$WINEPREFIX/$path" ] || [ -n "$(ls -A "$WINEPREFIX/$path")" ]; then
        of_it=$((of_it + 1))
    else
        case $path in *"/$dir_name" | *"/$dir_name/"*) of_it=$((of_it + 1)) ;; esac
    fi
done <"$work/left"
named=$(say "$left_keys" | grep -c -i -E '[0-9A-F]{32}|\{[0-9A-F-]{36}\}|leontief' || true)
of_it=$((of_it + named))
if [ "$of_it" -eq 0 ]; then
    pass "the uninstallation left no file, folder or registry key of the program"
else
    fail "the uninstallation left $of_it files, folders or keys of the program (above)"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures checks failed"
    exit 1
fi
echo "All checks passed"
