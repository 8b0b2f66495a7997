#!/bin/sh
# A fresh project that installs the packed tarball as a user would, with this folder's
# tests and TypeScript consumer copied in; the tests then import "real10" from it.
#   sh js/test/install.sh real10-X.Y.Z.tgz PROJECT_FOLDER
set -eu
tarball=$1
project=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$project"
mkdir -p "$project/test"
cp "$here"/*.test.mjs "$here/cases.mjs" "$here/page.html" "$here/page.js" "$project/test/"
cp "$here/consumer.ts" "$here/tsconfig.json" "$project/"
cd "$project"
printf '{ "name": "real10-consumer", "private": true, "type": "module" }\n' > package.json
# No runtime dependencies: nothing to fetch.
npm install --offline --no-audit --no-fund --loglevel=error "$tarball"
test -f node_modules/real10/real10.wasm
