import { defineConfig } from '@playwright/test';

// The built app, served by vite preview, in the machine's own Chromium at a school laptop's size and
// at a desktop's; the layout's tests set the window sizes they judge themselves.
export default defineConfig({
  testDir: 'tests',
  outputDir: 'test-results',
  use: {
    baseURL: 'http://localhost:8080/',
    headless: true,
    launchOptions: { executablePath: '/usr/bin/chromium' },
  },
  projects: [
    { name: '1024x768', use: { viewport: { width: 1024, height: 768 } }, testIgnore: 'layout.test.ts' },
    { name: '1920x1080', use: { viewport: { width: 1920, height: 1080 } }, testIgnore: 'layout.test.ts' },
    { name: 'layout', testMatch: 'layout.test.ts' },
  ],
  webServer: {
    command: 'npx vite preview --port 8080 --strictPort',
    url: 'http://localhost:8080/',
    reuseExistingServer: false,
  },
});
