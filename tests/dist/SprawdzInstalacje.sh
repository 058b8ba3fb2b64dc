#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks what a Linux
# desktop needs of it: the files, the validators of the menu entry and of the
# software-centre description, the file types, the manual page, one version
# everywhere, and the .deb package built from the same rules, checked by
# lintian.
#   SprawdzInstalacje.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
id=pl.kelmar.Taktikon

fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || fail "$1 is missing (Debian package $2)"; }

rm -rf "$work"
mkdir -p "$work"
prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

# The install tree.
[ -x "$prefix/bin/taktikon" ] || fail "bin/taktikon missing or not executable"
for f in share/applications/$id.desktop share/icons/hicolor/scalable/apps/$id.svg \
         share/mime/packages/$id.xml share/metainfo/$id.metainfo.xml share/doc/taktikon/README.md \
         share/doc/taktikon/copyright share/doc/taktikon/changelog.gz share/man/man1/taktikon.1.gz; do
    [ -s "$prefix/$f" ] || fail "$f missing"
done
grep -q '^Name=Taktikon$' "$prefix/share/applications/$id.desktop" || fail "desktop entry without its name"
grep -q '^Categories=.*Graphics;' "$prefix/share/applications/$id.desktop" || fail "desktop entry not in Graphics"
# Taskbars match the windows to the entry by the class Qt gives them.
grep -q '^StartupWMClass=Taktikon$' "$prefix/share/applications/$id.desktop" || fail "no StartupWMClass"
for t in application/vnd.kelmar.taktikon+xml application/vnd.kelmar.taktikon-zaszyfrowany \
         application/vnd.kelmar.taktikon-komponent+xml; do
    grep -q "^MimeType=.*$t;" "$prefix/share/applications/$id.desktop" || fail "desktop entry without $t"
done

# One version: the program's, the AppStream release's, the manual page's and
# the changelog's.
version=$(env -u DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/taktikon" --version) || fail "--version failed"
[[ $version =~ ^Taktikon\ ([0-9]+\.[0-9]+\.[0-9]+)$ ]] || fail "--version printed '$version'"
v=${BASH_REMATCH[1]}
grep -q "<release version=\"$v\"" "$prefix/share/metainfo/$id.metainfo.xml" || fail "AppStream release is not $v"
zcat "$prefix/share/man/man1/taktikon.1.gz" | grep -q "\"Taktikon $v\"" || fail "manual page is not of $v"
zcat "$prefix/share/doc/taktikon/changelog.gz" | head -1 | grep -q "^taktikon ($v)" || fail "changelog is not of $v"

# The manual page reads without warnings and names what a user looks for.
need man man-db
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/taktikon.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "manual page warnings: $warnings"
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$prefix/share/man/man1/taktikon.1.gz" 2>/dev/null)
for word in --export --version --outdir --format TAKTIKON_DATA_DIR 'KOD WYJŚCIA'; do
    grep -qF -- "$word" <<<"$page" || fail "manual page does not name $word"
done

# The validators.
need desktop-file-validate desktop-file-utils
desktop-file-validate "$prefix/share/applications/$id.desktop"
if command -v appstream-util >/dev/null; then
    appstream-util validate-relax --nonet "$prefix/share/metainfo/$id.metainfo.xml"
else
    need appstreamcli appstream
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
fi

# The file types, as the desktop's own database sees them once installed.
need update-mime-database shared-mime-info
update-mime-database "$prefix/share/mime" 2>/dev/null
need xdg-mime xdg-utils
need gio libglib2.0-bin
cp "$here/przyklad.xqx" "$work/przyklad.xqx"
printf 'c3Nz\n' > "$work/przyklad.zqx"
cp "$here/przyklad.xqx" "$work/przyklad.xqxc"
typ() { XDG_DATA_HOME=$work/home XDG_DATA_DIRS=$prefix/share:/usr/share XDG_CURRENT_DESKTOP=GNOME \
        xdg-mime query filetype "$1"; }
expect() { local got; got=$(typ "$1"); [ "$got" = "$2" ] || fail "$1: type $got, expected $2"; }
expect "$work/przyklad.xqx" application/vnd.kelmar.taktikon+xml
expect "$work/przyklad.zqx" application/vnd.kelmar.taktikon-zaszyfrowany
expect "$work/przyklad.xqxc" application/vnd.kelmar.taktikon-komponent+xml
# A drawing without its extension is told by its content: GLib reads the
# magic rule, others the document-element rule.
cp "$here/przyklad.xqx" "$work/przyklad"
expect "$work/przyklad" application/vnd.kelmar.taktikon+xml
grep -q "^ Taktikon application/vnd.kelmar.taktikon+xml$" "$prefix/share/mime/XMLnamespaces" ||
    fail "no document-element rule for drawings"
# Another extension decides by itself (as the README says): plan.xml is XML.
cp "$here/przyklad.xqx" "$work/plan.xml"
expect "$work/plan.xml" application/xml

# The package.
need cpack cmake
need dpkg-deb dpkg
cpack --config "$build/CPackConfig.cmake" -B "$work/pakiet" >/dev/null
deb=$(ls "$work"/pakiet/taktikon_*.deb)
info=$(dpkg-deb --info "$deb")
contents=$(dpkg-deb --contents "$deb")
grep -q '^ Package: taktikon$' <<<"$info" || fail "package name"
grep -q '^ Depends: .*libqt6widgets6' <<<"$info" || fail "no dependency on Qt widgets: $info"
grep -q '^ Depends: .*qt6-qpa-plugins' <<<"$info" || fail "no dependency on the window-system plugin"
for f in usr/bin/taktikon usr/share/applications/$id.desktop usr/share/icons/hicolor/scalable/apps/$id.svg \
         usr/share/mime/packages/$id.xml usr/share/metainfo/$id.metainfo.xml; do
    grep -q " \./$f\$" <<<"$contents" || fail "$f not in the package"
done
grep -q "^ Version: $v\$" <<<"$info" || fail "package version is not $v"
grep -q '^ Maintainer: .* <[^@ ]*@[^@ ]*>$' <<<"$info" || fail "maintainer without an e-mail address"

# lintian: no error and no warning. Its informational notes on this build
# are deliberate: the test build goes without the compiler's hardening
# flags (hardening-no-fortify-functions; the package build of
# scripts/taktikon.sh deb adds them), the stripped binary keeps its
# .comment section (binary-has-unneeded-section), as CPack strips it, and
# libharu's error texts are quoted as libharu spells them
# (spelling-error-in-binary).
need lintian lintian
report=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian reports errors or warnings: $report"
echo "install tree, validators, file types and package: all checked"
