// The module's objects against the interfaces core.ts declares for them: a key that the C++ bindings
// and the TypeScript name differently, or that one side lacks, fails here instead of leaving a blank
// on the screen. The module is the WebAssembly build's (build-wasm/web, or the folder in
// VARNOKA_WASM_DIR); the interfaces are read from core.ts with the TypeScript compiler's API.
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import type { Node } from 'typescript/unstable/ast';
import { API } from 'typescript/unstable/sync';
import { isIdentifier, isInterfaceDeclaration } from 'typescript/unstable/ast/is';
import { beforeAll, describe, expect, it } from 'vitest';

import type { Core, DataFileReader, Lesson, ReadAnswer } from './core';

const web = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
const folder = path.resolve(web, process.env.VARNOKA_WASM_DIR ?? '../build-wasm/web');
const glue = path.join(folder, 'varnoka_core.mjs');
const notBuilt = `${glue} is not built (cmake --build build-wasm --target varnoka_web)`;
const heights = path.join(web, '..', 'examples', 'heights_cm.dat');

// The property and method names of every interface in core.ts.
function declaredInterfaces(): Map<string, string[]> {
  const api = new API({ cwd: web });
  try {
    const [project] = api.updateSnapshot({ openProject: 'tsconfig.json' }).getProjects();
    const file = project.program.getSourceFile('src/core.ts')!;
    const interfaces = new Map<string, string[]>();
    for (const statement of file.statements) {
      if (!isInterfaceDeclaration(statement)) continue;
      // Properties and methods name their members; signatures of calls and indexes have no name.
      const names = statement.members.flatMap((member) => {
        const { name } = member as { name?: Node };
        return name && isIdentifier(name) ? [name.text] : [];
      });
      interfaces.set(statement.name.text, names);
    }
    return interfaces;
  } finally {
    api.close();
  }
}

// emscripten's ES module glue asks for require and __dirname under node, and is handed its .wasm.
async function startBuiltCore(): Promise<Core> {
  Object.assign(globalThis, { require: createRequire(import.meta.url), __dirname: folder });
  const module = (await import(/* @vite-ignore */ pathToFileURL(glue).href)) as {
    default: (options: { wasmBinary: Uint8Array }) => Promise<Core>;
  };
  return module.default({ wasmBinary: readFileSync(path.join(folder, 'varnoka_core.wasm')) });
}

// A file as the worker's reader hands it over: its data, or the lesson it holds.
function readFile(core: Core, bytes: Uint8Array, read: (reader: DataFileReader) => ReadAnswer): ReadAnswer {
  const reader = new core.DataFileReader();
  try {
    reader.reserve(bytes.length);
    reader.append(bytes);
    return read(reader);
  } finally {
    reader.delete();
  }
}

const keysOf = (value: object) => Object.keys(value).sort();

describe.skipIf(!existsSync(glue))('the core module and core.ts', () => {
  let core: Core;
  let declared: Map<string, string[]>;
  const keysOfInterface = (name: string) => [...declared.get(name)!].sort();
  beforeAll(async () => {
    core = await startBuiltCore();
    declared = declaredInterfaces();
  });

  it('the module has every export, and its classes every method, that core.ts declares', () => {
    expect(keysOfInterface('Core').filter((name) => !(name in core))).toEqual([]);
    // Methods of embind's classes, delete() among them, are on their prototypes' chain.
    expect(keysOfInterface('Lesson').filter((name) => !(name in core.Lesson.prototype))).toEqual([]);
    expect(keysOfInterface('DataFileReader').filter((name) => !(name in core.DataFileReader.prototype))).toEqual([]);
  });

  it('the document, its answers and the texts have exactly the keys of their interfaces', () => {
    const lesson: Lesson = new core.Lesson();
    try {
      const read = readFile(core, readFileSync(heights), (reader) => reader.read(-1));
      if (!('data' in read)) throw new Error(JSON.stringify(read));
      expect(keysOf(read.data)).toEqual(keysOfInterface('PackedContents'));
      expect(keysOf(lesson.takeLoaded(read.data, 'heights_cm.dat'))).toEqual(keysOfInterface('Warnings'));
      expect(keysOf(lesson.changeInputs({ tickStep: 25 }))).toEqual(keysOfInterface('Failure'));
      lesson.buildTable();
      lesson.drawGraph();
      lesson.keepGraph();
      lesson.showValues();
      const state = lesson.state();
      const pairs: [string, object | undefined | null][] = [
        ['LessonState', state],
        ['LessonInputs', state.inputs],
        ['SetInfo', state.first],
        ['KeptGraphInfo', state.kept[0]],
        ['ValueRow', state.valueRows[0]],
        ['Texts', core.texts()],
        ['LessonStep', core.lessonSteps()[0]],
        ['ColumnChoice', core.columnChoice([{ name: '身長', firstValues: ['150'], runningNumbers: false }])],
      ];
      for (const [name, value] of pairs) expect(value && keysOf(value), name).toEqual(keysOfInterface(name));

      // A lesson file as the worker hands it to takeLesson: the worker transfers its sets' arrays.
      const saved = lesson.saveLesson();
      if (typeof saved !== 'string') throw new Error(saved.error);
      const opened = readFile(core, new TextEncoder().encode(saved), (reader) => reader.readLesson('授業.varnoka'));
      if (!('lesson' in opened)) throw new Error(JSON.stringify(opened));
      expect(keysOf(opened.lesson.first.data)).toEqual(keysOfInterface('PackedContents'));
      expect(opened.lesson.compared).toBeNull();
      expect(keysOf(lesson.takeLesson(opened.lesson))).toEqual(keysOfInterface('Warnings'));

      // A lesson link: made of the lesson, opened again, and refused when it is not one.
      const link = lesson.shareLink('tableGraph', 'http://localhost:8080/');
      if (typeof link !== 'string') throw new Error(link.error);
      expect(keysOf(lesson.openLink(link))).toEqual(keysOfInterface('Warnings'));
      expect(keysOf(lesson.openLink('#section'))).toEqual(keysOfInterface('Failure'));
    } finally {
      lesson.delete();
    }
  });
});

it.runIf(!existsSync(glue))('the core module is compared with core.ts once it is built', (context) => {
  context.skip(notBuilt);
});
