#!/usr/bin/env bash
# Installs the build into a fresh temporary prefix and checks what the desktop needs: the
# program, its menu entry naming that program and an icon installed in each size, and the
# AppStream description, both accepted by their validators; then what a distribution needs:
# the copyright statement in Debian's machine-readable form, and the manual page and the
# changelog of this version, compressed as Debian compresses them. The desktop's files are
# English where untranslated, their Russian texts declared as Russian:
#     check_install.sh <build folder> <version> <application id> <product name>
#                      <product name in English> <homepage> <icon sizes>...
# where <homepage> is "none" while the product has no web page.
set -euo pipefail
build=$1
version=$2
id=$3
name=$4
name_en=$5
homepage=$6
shift 6
icon_sizes=("$@")
packaging=$(cd "$(dirname "$0")/../../packaging" && pwd)

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
    echo "$*" >&2
    exit 1
}

# The value of a key of the desktop entry's main group: entry Name, entry 'Name[ru]'.
entry() { awk -v key="$1" 'index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' \
    "$desktop"; }

# Whether a text holds Cyrillic letters.
cyrillic() { LC_ALL=C.UTF-8 grep -qP '\p{Cyrillic}' <<<"$1"; }

# The width and height of a PNG image, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }

[ -x "$prefix/bin/leontief" ] || fail "bin/leontief is missing or not executable"

desktop=$prefix/share/applications/$id.desktop
[ -f "$desktop" ] || fail "share/applications/$id.desktop is missing"
desktop-file-validate "$desktop"
[ "$(entry Name)" = "$name_en" ] || fail "Name is '$(entry Name)'"
[ "$(entry 'Name[ru]')" = "$name" ] || fail "Name[ru] is '$(entry 'Name[ru]')'"
for key in GenericName Comment Keywords; do
    english=$(entry "$key")
    russian=$(entry "${key}[ru]")
    if [ -z "$english" ] || cyrillic "$english"; then
        fail "$key is not English: '$english'"
    fi
    cyrillic "$russian" || fail "${key}[ru] is not Russian: '$russian'"
done
[ "$(entry Categories)" = "Education;Science;" ] || fail "Categories is '$(entry Categories)'"
[ -x "$prefix/bin/$(entry Exec)" ] || fail "Exec '$(entry Exec)' is not the installed program"

icon=$(entry Icon)
for size in "${icon_sizes[@]}"; do
    file=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$file" ] || fail "no $icon.png in the ${size}x${size} icons"
    [ "$(png_size "$file")" = "${size}x${size}" ] ||
        fail "the ${size}x${size} icon measures $(png_size "$file")"
done

metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "share/metainfo/$id.metainfo.xml is missing"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
    fail "the metainfo does not give the licence as GPL-3.0-or-later"
if [ "$homepage" != none ]; then
    grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" ||
        fail "the metainfo does not name the homepage $homepage"
elif grep -q '<url type="homepage">' "$metainfo"; then
    fail "the metainfo names a homepage the product does not have"
fi
"$packaging/linux/appstream-validate" validate "$metainfo"
# Each text the description has untranslated is English, and has its Russian translation.
/usr/bin/python3 - "$metainfo" <<'PY'
import re
import sys
import xml.etree.ElementTree as tree

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
component = tree.parse(sys.argv[1]).getroot()
for tag in ("name", "summary", "developer_name", "description/p"):
    texts = {}
    for element in component.findall(tag):
        texts.setdefault(element.get(LANG), []).append(" ".join(element.text.split()))
    english, russian = texts.pop(None, []), texts.pop("ru", [])
    if not english or len(english) != len(russian) or texts:
        sys.exit(f"{tag}: {len(english)} untranslated, {len(russian)} Russian, others {texts}")
    # A caption of the program's may stand in the English text, in quotes.
    for text in english:
        if re.search("[а-яё]", re.sub("“[^”]*”", "", text), re.IGNORECASE):
            sys.exit(f"{tag} untranslated is not English: {text}")
    for text in russian:
        if not re.search("[а-яё]", text, re.IGNORECASE):
            sys.exit(f"{tag} in Russian is not Russian: {text}")
PY

# A file compressed with gzip -9n: a sound gzip stream whose header holds neither the
# original name (flag bit 3) nor a time stamp (bytes 4 to 7).
gzipped_bare() {
    gzip -t "$1" || fail "$1 is not a sound gzip file"
    od -An -tu1 -N8 "$1" | awk '{ exit !($4 % 16 < 8 && $5 + $6 + $7 + $8 == 0) }' ||
        fail "$1 keeps a file name or a time stamp in its gzip header"
}

doc=$prefix/share/doc/leontief
[ -f "$doc/copyright" ] || fail "share/doc/leontief/copyright is missing"
# Parsed by python-debian in strict mode; each file paragraph's licence must have its text in
# the file, and the whole source must come under GPL-3+.
/usr/bin/python3 - "$doc/copyright" <<'PY'
import sys
from debian.copyright import Copyright

with open(sys.argv[1], encoding="utf-8") as text:
    statement = Copyright(text, strict=True)
texts = {p.license.synopsis for p in statement.all_license_paragraphs()}
for files in statement.all_files_paragraphs():
    if not files.license.text and files.license.synopsis not in texts:
        sys.exit(f"no text for the licence {files.license.synopsis} of {files.files}")
everything = statement.find_files_paragraph("any/file")
if everything is None or everything.license.synopsis != "GPL-3+":
    sys.exit("the source as a whole is not under GPL-3+")
if "/usr/share/common-licenses/GPL-3" not in "".join(
        p.license.text for p in statement.all_license_paragraphs()):
    sys.exit("the GPL-3+ paragraph does not point to Debian's copy of the licence")
PY

changelog=$doc/changelog.gz
[ -f "$changelog" ] || fail "share/doc/leontief/changelog.gz is missing"
gzipped_bare "$changelog"
[ "$(zcat "$changelog" | dpkg-parsechangelog -l - -S Version)" = "$version" ] ||
    fail "the changelog's latest entry is not version $version"

manual=$prefix/share/man/man1/leontief.1.gz
[ -f "$manual" ] || fail "share/man/man1/leontief.1.gz is missing"
gzipped_bare "$manual"
page=$(zcat "$manual")
grep -q "^\.TH LEONTIEF 1 .* \"leontief $version\"" <<<"$page" ||
    fail "the manual page does not name version $version"
# The name line as mandb reads it for whatis and apropos.
whatis=$(lexgrog "$manual") || fail "lexgrog finds no name line in the manual page"
[ "${whatis#*: }" = '"leontief - модель Леонтьева многоотраслевой экономики"' ] ||
    fail "the manual page's name line reads $whatis"
# Rendered as man does for a UTF-8 terminal, with groff's warnings on.
warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"

echo "installed and valid"
