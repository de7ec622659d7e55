#!/bin/sh
# Regenerates the pictures of ResZip/ and the two XPM icons from the SVG
# drawings in svg/ and from the Tango icon theme (Debian package
# tango-icon-theme). Needs rsvg-convert (librsvg2-bin) and ImageMagick.
# The results are committed; the build only packs them.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../ResZip"
xpm="$here/../xpm"
tango=/usr/share/icons/Tango
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out/Icon" "$out/Logo"

# 8 bits a channel, RGBA, non-interlaced, no metadata.
rgba() { convert "$1" -strip -interlace none -depth 8 "PNG32:$2"; }

svg() { # name size target
    rsvg-convert -w "$2" -h "$2" "$here/svg/$1.svg" -o "$work/$1-$2.png"
    rgba "$work/$1-$2.png" "$3"
}

tango() { # icon size target
    rgba "$tango/${2}x${2}/$1.png" "$3"
}

tango_resized() { # icon from-size to-size target
    convert "$tango/${2}x${2}/$1.png" -filter Lanczos -resize "${3}x${3}" "$work/t-$3.png"
    rgba "$work/t-$3.png" "$4"
}

tango actions/list-add 24 "$out/Icon/Add.png"
tango apps/accessories-text-editor 22 "$out/Icon/Modify.png"
tango places/user-trash 24 "$out/Icon/Delete.png"
tango actions/edit-clear 22 "$out/Icon/Clear.png"
tango actions/document-save 24 "$out/Icon/Save.png"
tango_resized actions/edit-copy 22 20 "$out/Icon/Copy.png"
tango actions/document-print 24 "$out/Icon/Print.png"
tango categories/preferences-system 22 "$out/Icon/Settings.png"
tango mimetypes/text-x-generic 16 "$out/Icon/Snipple.png"

# The lookup picture has no alpha: flattened onto the panel colour of
# GTK's default theme.
convert "$tango/16x16/actions/system-search.png" -background '#dddcda' -flatten \
    -alpha off -strip -interlace none -depth 8 "PNG24:$out/Icon/Lookup.png"

svg VelquorSmall 22 "$out/Icon/Velquor.png"
svg MyNotes 22 "$out/Icon/MyNotes.png"
svg Colour 22 "$out/Icon/Colour.png"
svg About 22 "$out/Icon/About.png"
svg Hotkey 16 "$out/Icon/Hotkey.png"
svg Logo 128 "$out/Logo/Velquor.png"

# Rows without a hotkey show nothing.
convert -size 16x16 xc:none -strip -depth 8 "PNG32:$out/Icon/Blank.png"

# XPM icons: one transparent colour, keeping the C variable names.
xpm_icon() { # svg size name
    rsvg-convert -w "$2" -h "$2" "$here/svg/$1.svg" -o "$work/$3.png"
    convert "$work/$3.png" -channel A -threshold 50% +channel +dither -colors 63 "$work/$3.xpm"
    sed -e "s/^static char \*[^[]*\[\]/static const char *$3[]/" "$work/$3.xpm" > "$xpm/$3.xpm"
}
xpm_icon Logo 32 Velquor32
xpm_icon VelquorSmall 16 Velquor16
