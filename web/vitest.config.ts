import { defineConfig } from 'vitest/config';

// Unit tests of the app's TypeScript, next to the modules they test; tests/ holds the Playwright tests.
export default defineConfig({
  test: { include: ['src/**/*.test.ts'] },
});
