# Sourced by the web tools.
# Debian's emscripten finds its own JS modules only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Built libraries and the test's npm packages live outside the clone, one folder per version.
web_cache=${TSUMEKOMI_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tsumekomi-web}
web_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
npm_dir=$web_cache/npm-$(sha256sum "$web_tools/package-lock.json" | cut -c1-12)
