#!/usr/bin/env node
// The batch mode on the WebAssembly core: `node web/cli.mjs ARGS` prints what `varnoka ARGS` prints
// (--summary, --table and their options), with the same messages and exit statuses. The module is the
// build's web/varnoka_cli.cjs (build-wasm by default, or the folder in VARNOKA_WASM_DIR); it reads the
// arguments after this script's name and the machine's files itself.
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const folder = process.env.VARNOKA_WASM_DIR ?? path.join(here, '..', 'build-wasm', 'web');
const module = path.join(folder, 'varnoka_cli.cjs');
if (!existsSync(module)) {
  process.stderr.write(`varnoka: ${module} がありません。先に bash scripts/setup test でビルドしてください\n`);
  process.exit(1);
}
createRequire(import.meta.url)(module);
