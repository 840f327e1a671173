#!/bin/sh
# Usage: check-metainfo.sh APPSTREAMCLI TREE
# Validates the metainfo installed in TREE/usr/share/metainfo and fails when a launchable names a
# desktop entry that TREE/usr/share/applications does not hold.
set -eu
appstreamcli=$1
tree=$2
status=0
"$appstreamcli" validate-tree --no-net "$tree" || status=1
for id in $(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' \
    "$tree"/usr/share/metainfo/*.metainfo.xml); do
    if [ ! -f "$tree/usr/share/applications/$id" ]; then
        echo "launchable $id: no such desktop entry in $tree/usr/share/applications"
        status=1
    fi
done
exit $status
