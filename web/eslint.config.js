import babelParser from '@babel/eslint-parser';
import js from '@eslint/js';
import reactHooks from 'eslint-plugin-react-hooks';
import globals from 'globals';

// ESLint's recommended rules on the app, its tests and the scripts. TypeScript is parsed by Babel's
// TypeScript preset, which needs no TypeScript compiler; names and types are tsc's to check (`npm run
// build` fails on an unknown or unused name), so ESLint leaves them alone in .ts and .tsx files.
export default [
  { ignores: ['dist/', 'dev-dist/', 'test-results/', 'playwright-report/'] },
  js.configs.recommended,
  {
    languageOptions: { globals: { ...globals.browser, ...globals.node } },
    // Japanese texts hold the full-width space (U+3000) on purpose; elsewhere it is still refused.
    rules: { 'no-irregular-whitespace': ['error', { skipStrings: true, skipTemplates: true, skipJSXText: true }] },
  },
  {
    files: ['**/*.{ts,tsx}'],
    languageOptions: {
      parser: babelParser,
      parserOptions: {
        requireConfigFile: false,
        babelOptions: {
          babelrc: false,
          configFile: false,
          presets: [['@babel/preset-typescript', { isTSX: true, allExtensions: true }]],
        },
      },
    },
    rules: { 'no-undef': 'off', 'no-unused-vars': 'off' },
  },
  // The rules of hooks hold for Preact's hooks as for React's, which share their names: hooks called
  // unconditionally at a component's top, and effects that list everything they read. The plugin's
  // other rules are those of the React Compiler, which Preact does not use.
  {
    files: ['src/**/*.{ts,tsx}'],
    plugins: { 'react-hooks': reactHooks },
    rules: { 'react-hooks/rules-of-hooks': 'error', 'react-hooks/exhaustive-deps': 'error' },
  },
];
